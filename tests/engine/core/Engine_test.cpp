#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/RecordingAction.h"
#include "engine/scene/Director.h"
#include "engine/scene/TrackingNode.h"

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

}  // namespace
}  // namespace engine::testing
