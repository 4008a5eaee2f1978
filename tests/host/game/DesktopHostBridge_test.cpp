#include "game/DesktopHostBridge.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/core/EventHub.h"
#include "host/TempFolder.h"

namespace {

using runner::testing::TempFolder;

class DesktopShareTest : public ::testing::Test {
protected:
    DesktopShareTest() {
        std::filesystem::create_directories(m_temp.path("writable"));
        m_temp.write("writable/Image_Save.png", "the dressed bunny");
        m_engine.events().addListener([this](const engine::Event& event) {
            if (event.kind == "log")
                m_logged.push_back(std::get<std::string>(*event.field("text")));
        });
    }
    engine::EngineOptions options() {
        engine::EngineOptions options;
        options.writableDir = m_temp.path("writable");
        return options;
    }
    void share() {
        m_bridge.callStatic("com/qoz/pyjamaparty/AndroidJNI", "SaveImageAndroidJNI", "(Ljava/lang/String;)V",
                            "Image_Save.png");
    }
    void keepOnShelf() {
        const auto newYear = [] {
            std::tm time{};
            time.tm_year = 125;
            time.tm_mday = 1;
            return time;
        };
        m_bridge.keepSharedPictures(PictureShelf(m_temp.path("Pictures"), newYear),
                                    [this](const std::string& words, const std::string& line) {
                                        m_notices.push_back(words + " | " + line);
                                    });
    }

    TempFolder m_temp;
    engine::Engine m_engine{options()};
    DesktopHostBridge m_bridge;
    std::vector<std::string> m_logged;
    std::vector<std::string> m_notices;
};

TEST_F(DesktopShareTest, HeadlessTheShareStaysInTheWritableFolder) {
    share();
    EXPECT_FALSE(std::filesystem::exists(m_temp.path("Pictures")));
    EXPECT_EQ(m_logged, (std::vector<std::string>{"The picture is saved at " +
                                                  m_temp.path("writable/Image_Save.png")}));
}

TEST_F(DesktopShareTest, APersonsShareIsAlsoKeptInTheirPicturesAndTheNoticeSaysWhere) {
    keepOnShelf();
    share();
    const std::string kept = m_temp.path("Pictures/Pyjama Party 2025-01-01 00-00-00.png");
    EXPECT_EQ(TempFolder::read(kept), "the dressed bunny");
    EXPECT_EQ(TempFolder::read(m_temp.path("writable/Image_Save.png")), "the dressed bunny");
    EXPECT_EQ(m_notices, (std::vector<std::string>{"Picture saved | picture saved as " + kept}));
    EXPECT_EQ(m_logged.back(), "The picture is kept as " + kept);
}

TEST_F(DesktopShareTest, APictureThatCannotBeKeptIsAWarningAndNoNotice) {
    keepOnShelf();
    std::filesystem::remove(m_temp.path("writable/Image_Save.png"));
    ::testing::internal::CaptureStderr();
    share();
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(m_notices.empty());
    EXPECT_NE(printed.find("[warning] The picture could not be kept: cannot copy "), std::string::npos)
        << printed;
}

}  // namespace
