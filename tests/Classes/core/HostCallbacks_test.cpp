#include "core/HostCallbacks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TestEngine.h"
#include "engine/services/FileLookup.h"
#include "engine/services/SettingsStore.h"

namespace {

class HostCallbacksTest : public engine::testing::TestEngine {
protected:
    std::vector<std::string> logLines() const {
        std::vector<std::string> lines;
        for (const engine::Event& event : eventsOfKind("log"))
            lines.push_back(std::get<std::string>(*event.field("text")));
        return lines;
    }
};

// The mount goes before the pack's own folder, which stays: a wrong or empty mount path never leaves the
// game without its assets.
TEST_F(HostCallbacksTest, EachMountGoesBeforeThePacksOwnFolderAndMarksTheExpansionLoaded) {
    HostCallbacks::getMountFilePath("/mnt/obb/first");
    HostCallbacks::getMountFilePath("/no/such/place");
    EXPECT_EQ(m_engine.files().searchPaths(),
              (std::vector<std::string>{"/no/such/place/QOZ", m_engine.files().resourcesDir()}));
    EXPECT_TRUE(m_engine.store().getBool("isObbLoaded", false));
    const std::vector<std::string> lines = logLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[lines.size() - 2].find("getMountFilePath  1: /no/such/place/QOZ"), std::string::npos);
    EXPECT_NE(lines.back().find("getMountFilePath : /no/such/place/QOZ"), std::string::npos);
}

TEST_F(HostCallbacksTest, AnEmptyMountPathIsRefusedAndChangesNothing) {
    const std::vector<std::string> before = m_engine.files().searchPaths();
    m_events.clear();
    HostCallbacks::getMountFilePath("");
    EXPECT_EQ(m_engine.files().searchPaths(), before);
    EXPECT_FALSE(m_engine.store().contains("isObbLoaded"));
    EXPECT_TRUE(eventsOfKind("store").empty());
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find("no mount path"), std::string::npos);
}

TEST_F(HostCallbacksTest, SharingDoneIsLogged) {
    HostCallbacks::saveShareCallback();
    ASSERT_FALSE(logLines().empty());
    EXPECT_NE(logLines().back().find("Sharing Done"), std::string::npos);
}

TEST_F(HostCallbacksTest, TheArchiveKeyIsThreeDigitsAndNeverLogged) {
    const std::string key = HostCallbacks::getKeyValue();
    ASSERT_EQ(key.size(), 3u);
    EXPECT_EQ(key.find_first_not_of("0123456789"), std::string::npos);
    // Searches the string fields of all recorded events, not just those of kind "log".
    for (const engine::Event& event : m_events)
        for (const engine::EventField& field : event.fields)
            if (const auto* text = std::get_if<std::string>(&field.value)) {
                EXPECT_EQ(text->find(key), std::string::npos);
            }
}

}  // namespace
