#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/EventHub.h"
#include "engine/core/RecordingAction.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/TrackingNode.h"
#include "engine/services/ImageCache.h"
#include "engine/services/PngWriter.h"

namespace engine::testing {
namespace {

EngineOptions quietOptions(const std::filesystem::path& folder) {
    EngineOptions options;
    options.resourcesDir = folder.string();
    options.writableDir = folder.string();
    return options;
}

class EngineTest : public ::testing::Test {
protected:
    EngineTest()
        : m_folder(std::filesystem::temp_directory_path() /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name()) {
        std::filesystem::create_directories(m_folder);
    }
    ~EngineTest() override { std::filesystem::remove_all(m_folder); }
    std::filesystem::path m_folder;
};

TEST_F(EngineTest, MostRecentLiveEngineIsCurrent) {
    EXPECT_FALSE(Engine::hasCurrent());
    {
        Engine outer(quietOptions(m_folder));
        EXPECT_EQ(&Engine::current(), &outer);
        {
            Engine inner(quietOptions(m_folder));
            EXPECT_EQ(&Engine::current(), &inner);
        }
        EXPECT_EQ(&Engine::current(), &outer);
    }
    EXPECT_FALSE(Engine::hasCurrent());
}

TEST_F(EngineTest, TeardownEndsTheScenesAndLetsGoOfEverything) {
    const AliveFlag sceneAlive = aliveFlag();
    const AliveFlag nodeAlive = aliveFlag();
    const AliveFlag actionAlive = aliveFlag();
    Tracking<Scene>* scene = nullptr;
    {
        Engine engine(quietOptions(m_folder));
        scene = Tracking<Scene>::create(sceneAlive);
        auto* node = Tracking<Node>::create(nodeAlive);
        scene->addChild(node);
        engine.director().runWithScene(scene);
        // Cycles only the teardown can break: a timer and an action that hold their own node.
        RefPtr<Node> selfHeld = node;
        node->schedule([selfHeld](float) {}, 1.0f, "cycle");
        auto* action = RecordingAction::create(100.0f, actionAlive);
        action->onUpdate = [selfHeld](float) {};
        node->runAction(action);
        Node* loose = Node::create();
        loose->runAction(RecordingAction::create(1.0f));
        engine.director().step(1.0f / 60);
        engine.director().replaceScene(Scene::create());
        EXPECT_EQ(scene->exits, 0);
    }
    EXPECT_FALSE(*sceneAlive);
    EXPECT_FALSE(*nodeAlive);
    EXPECT_FALSE(*actionAlive);
}

// The core alone, as a port starts out: it reads no picture or font format, and says so once.
TEST_F(EngineTest, WithoutDecodersPicturesAndFontsAreMissingAndTheLogSaysWhy) {
    ASSERT_TRUE(PngWriter::savePngAtomically((m_folder / "square.png").string(), 1, 1, {1, 2, 3, 4}));
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", m_folder / "Sans.ttf");
    std::vector<std::string> logLines;  // before the engine, which may still log as it goes
    Engine engine(quietOptions(m_folder));
    engine.events().addListener([&logLines](const Event& event) {
        if (event.kind == "log")
            logLines.push_back(std::get<std::string>(*event.field("text")));
    });

    EXPECT_EQ(engine.images().image("square.png"), nullptr);
    for (int label = 0; label < 2; ++label)
        EXPECT_EQ(Label::createWithTTF("Hi", "Sans.ttf", 20)->contentSize(), Size(0, 0));
    ASSERT_EQ(logLines.size(), 2u);
    EXPECT_NE(logLines[0].find("no image decoder"), std::string::npos) << logLines[0];
    EXPECT_NE(logLines[1].find("no font backend"), std::string::npos) << logLines[1];
}

}  // namespace
}  // namespace engine::testing
