#include "engine/scene/ActionManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/RecordingAction.h"
#include "engine/core/TestEngine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine::testing {
namespace {

// A running scene with two nodes on it.
class ActionManagerTest : public TestEngine {
protected:
    ActionManagerTest() {
        m_scene = Scene::create();
        director().runWithScene(m_scene);
        m_first = Node::create();
        m_second = Node::create();
        m_scene->addChild(m_first);
        m_scene->addChild(m_second);
    }

    Scene* m_scene = nullptr;
    Node* m_first = nullptr;
    Node* m_second = nullptr;
};

TEST_F(ActionManagerTest, RunsFromItsStartUntilItEndsThenIsStoppedAndReleased) {
    const AliveFlag alive = aliveFlag();
    RecordingAction* action = RecordingAction::create(0.2f, alive);
    m_first->runAction(action);
    EXPECT_EQ(action->starts, 1);
    EXPECT_EQ(action->target(), m_first);
    EXPECT_EQ(m_first->numberOfRunningActions(), 1u);
    stepFrames(12);
    ASSERT_TRUE(*alive);
    EXPECT_EQ(m_first->numberOfRunningActions(), 1u);
    EXPECT_EQ(action->stops, 0);
    EXPECT_EQ(action->updates.size(), 12u);
    stepFrames(1);
    EXPECT_FALSE(*alive);
    EXPECT_EQ(m_first->numberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, ActionsStartedDuringAFrameFirstStepInTheNext) {
    std::vector<uint64_t> firstSteps;
    auto recordFirstStep = [&](RecordingAction* action) {
        action->onUpdate = [&, action](float) {
            if (action->updates.size() == 1)
                firstSteps.push_back(director().frameCount());
        };
        return action;
    };
    RecordingAction* starter = recordFirstStep(RecordingAction::create(1.0f));
    starter->onUpdate = [&, starter](float) {
        if (starter->updates.size() == 2)
            m_second->runAction(recordFirstStep(RecordingAction::create(1.0f)));
    };
    m_first->runAction(starter);
    m_first->scheduleOnce([&] { m_first->runAction(recordFirstStep(RecordingAction::create(1.0f))); }, 0.5f,
                          "start");
    stepFrames(40);
    EXPECT_EQ(firstSteps, (std::vector<uint64_t>{3, 31}));
}

TEST_F(ActionManagerTest, StepsInTheOrderTheActionsWereStarted) {
    std::vector<std::string> order;
    auto named = [&](const std::string& name) {
        RecordingAction* action = RecordingAction::create(1.0f);
        action->onUpdate = [&order, name](float) { order.push_back(name); };
        return action;
    };
    m_second->runAction(named("a"));
    m_first->runAction(named("b"));
    m_second->runAction(named("c"));
    stepFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(ActionManagerTest, TargetThatDoesNotRunKeepsItsActionsFrozen) {
    RefPtr<Node> loose = Node::create();
    RefPtr<RecordingAction> action = RecordingAction::create(0.2f);
    loose->runAction(action.get());
    stepFrames(20);
    EXPECT_TRUE(action->updates.empty());
    EXPECT_EQ(loose->numberOfRunningActions(), 1u);
    m_scene->addChild(loose.get());
    stepFrames(13);
    EXPECT_EQ(action->updates.size(), 13u);
    EXPECT_EQ(loose->numberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, StoppingDuringThePassIsSafe) {
    RefPtr<RecordingAction> later = RecordingAction::create(1.0f);
    RefPtr<RecordingAction> stopper = RecordingAction::create(1.0f);
    stopper->onUpdate = [&](float) {
        m_first->stopAction(later.get());
        m_first->stopAction(stopper.get());
    };
    m_first->runAction(stopper.get());
    m_first->runAction(later.get());
    stepFrames(3);
    EXPECT_TRUE(later->updates.empty());
    EXPECT_EQ(stopper->updates.size(), 1u);
    EXPECT_EQ(m_first->numberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, TagsFindAndStopOneAction) {
    RecordingAction* tagged = RecordingAction::create(1.0f);
    tagged->setTag(7);
    m_first->runAction(RecordingAction::create(1.0f));
    m_first->runAction(tagged);
    EXPECT_EQ(m_first->actionByTag(7), tagged);
    EXPECT_EQ(m_second->actionByTag(7), nullptr);
    RefPtr<RecordingAction> watch = tagged;
    m_first->stopActionByTag(7);
    EXPECT_EQ(watch->stops, 1);
    EXPECT_EQ(m_first->actionByTag(7), nullptr);
    EXPECT_EQ(m_first->numberOfRunningActions(), 1u);
}

TEST_F(ActionManagerTest, CleanupStopsTheActionsOfTheWholeSubtree) {
    Node* grandchild = Node::create();
    m_first->addChild(grandchild);
    RefPtr<RecordingAction> own = RecordingAction::create(1.0f);
    RefPtr<RecordingAction> below = RecordingAction::create(1.0f);
    m_first->runAction(own.get());
    grandchild->runAction(below.get());
    RefPtr<Node> keep = m_first;
    m_scene->removeChild(m_first, true);
    EXPECT_EQ(own->stops, 1);
    EXPECT_EQ(below->stops, 1);
    m_scene->addChild(m_first);
    stepFrames(5);
    EXPECT_EQ(own->updates.size(), 0u);
    EXPECT_EQ(below->updates.size(), 0u);
}

TEST_F(ActionManagerTest, NodeGoingAwayDropsItsActionsWithoutStoppingThem) {
    const AliveFlag alive = aliveFlag();
    RefPtr<RecordingAction> watch;
    {
        RefPtr<Node> loose = Node::create();
        watch = RecordingAction::create(1.0f, alive);
        loose->runAction(watch.get());
        stepFrames(1);
    }
    EXPECT_EQ(watch->stops, 0);
    EXPECT_EQ(watch->referenceCount(), 1u);
    watch.reset();
    EXPECT_FALSE(*alive);
}

TEST_F(ActionManagerTest, ActionMayRemoveItsOwnTarget) {
    RecordingAction* remover = RecordingAction::create(0.1f);
    RecordingAction* sibling = RecordingAction::create(1.0f);
    remover->onUpdate = [&](float progress) {
        if (progress > 0)
            m_first->removeFromParent();
    };
    m_first->runAction(remover);
    m_first->runAction(sibling);
    m_second->runAction(RecordingAction::create(0.1f));
    stepFrames(10);
    EXPECT_EQ(m_scene->children().size(), 1u);
    EXPECT_EQ(m_second->numberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace engine::testing
