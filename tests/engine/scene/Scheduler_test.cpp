#include "engine/scene/Scheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/RecordingAction.h"
#include "engine/core/TestEngine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine::testing {
namespace {

class UpdatingNode : public Node {
public:
    void update(float dt) override {
        if (onUpdate)
            onUpdate(dt);
    }
    std::function<void(float)> onUpdate;
};

// A running scene with one node on it; records the frames in which callbacks ran.
class SchedulerTest : public TestEngine {
protected:
    SchedulerTest() {
        Scene* scene = Scene::create();
        director().runWithScene(scene);
        m_node = createAutoreleased<UpdatingNode>();
        scene->addChild(m_node);
    }
    std::function<void()> recordFrame() {
        return [this] { m_fired.push_back(director().frameCount()); };
    }
    std::function<void(float)> recordFrameAndGap() {
        return [this](float sinceLastFired) {
            m_fired.push_back(director().frameCount());
            m_gaps.push_back(sinceLastFired);
        };
    }

    void countUpdatesAndArmASecondTimer() {
        m_node->onUpdate = [this](float) { ++m_updates; };
        m_node->scheduleUpdate();
        m_node->scheduleOnce(recordFrame(), 1.0f, "later");
    }

    UpdatingNode* m_node = nullptr;
    int m_updates = 0;
    std::vector<uint64_t> m_fired;
    std::vector<float> m_gaps;
};

struct OnceCase {
    float delay;
    uint64_t frame;
};

TEST_F(SchedulerTest, OnceTimersFireOnTheirFrame) {
    const std::vector<OnceCase> cases = {{0, 1},     {1.0f / 60, 1}, {0.2f, 12},
                                         {0.5f, 30}, {1.0f, 60},     {2.5f, 150}};
    for (size_t i = 0; i < cases.size(); ++i) {
        m_node->scheduleOnce([this, i] { m_fired.push_back(i * 1000 + director().frameCount()); },
                             cases[i].delay, "once" + std::to_string(i));
    }
    stepFrames(200);
    std::vector<uint64_t> expected;
    for (size_t i = 0; i < cases.size(); ++i)
        expected.push_back(i * 1000 + cases[i].frame);
    std::sort(m_fired.begin(), m_fired.end());
    EXPECT_EQ(m_fired, expected);
    EXPECT_FALSE(m_node->isScheduled("once0"));
}

TEST_F(SchedulerTest, TimersMadeDuringAFrameCountFromTheNextFrame) {
    m_node->scheduleOnce(
        [this] {
            m_node->scheduleOnce(recordFrame(), 0, "zero");
            m_node->scheduleOnce(recordFrame(), 1.0f, "second");
        },
        0.5f, "outer");
    m_node->onUpdate = [this](float) {
        if (director().frameCount() == 3)
            m_node->scheduleOnce(recordFrame(), 0, "fromUpdate");
    };
    m_node->scheduleUpdate();
    stepFrames(100);
    EXPECT_EQ(m_fired, (std::vector<uint64_t>{4, 31, 90}));
}

TEST_F(SchedulerTest, RepeatingTimerCarriesTheRemainder) {
    // 0.025 s is a frame and a half: carried over, the firings alternate one and two frames apart.
    m_node->schedule(recordFrameAndGap(), 0.025f, "tick");
    stepFrames(9);
    EXPECT_EQ(m_fired, (std::vector<uint64_t>{2, 3, 5, 6, 8, 9}));
    EXPECT_NEAR(m_gaps[0], 2 * frameTime, 1e-6);
    EXPECT_NEAR(m_gaps[1], frameTime, 1e-6);
}

TEST_F(SchedulerTest, IntervalZeroFiresEveryFrame) {
    m_node->schedule(recordFrameAndGap(), 0, "each");
    stepFrames(3);
    EXPECT_EQ(m_fired, (std::vector<uint64_t>{1, 2, 3}));
    EXPECT_NEAR(m_gaps[2], frameTime, 1e-6);
}

TEST_F(SchedulerTest, RepeatCountFiresOneMoreTimeThanItSaysAfterTheDelay) {
    m_node->schedule(recordFrameAndGap(), 0.25f, 2, 0.5f, "three");
    stepFrames(120);
    EXPECT_EQ(m_fired, (std::vector<uint64_t>{30, 45, 60}));
    EXPECT_FALSE(m_node->isScheduled("three"));
}

TEST_F(SchedulerTest, ReschedulingAKeyReplacesItsTiming) {
    bool oldCallbackRan = false;
    m_node->scheduleOnce([&] { oldCallbackRan = true; }, 1.0f, "key");
    stepFrames(30);
    m_node->scheduleOnce(recordFrame(), 1.0f, "key");
    stepFrames(120);
    EXPECT_FALSE(oldCallbackRan);
    EXPECT_EQ(m_fired, (std::vector<uint64_t>{90}));
}

TEST_F(SchedulerTest, CallbackMayRescheduleItsOwnKey) {
    m_node->schedule(
        [this](float) {
            m_fired.push_back(director().frameCount());
            m_node->schedule(recordFrameAndGap(), 0.5f, "key");
        },
        0, "key");
    stepFrames(61);
    EXPECT_EQ(m_fired, (std::vector<uint64_t>{1, 31, 61}));
}

TEST_F(SchedulerTest, UnschedulingFromInsideACallbackIsSafe) {
    m_node->schedule(
        [this](float) {
            m_fired.push_back(director().frameCount());
            if (m_fired.size() == 3)
                m_node->unschedule("self");
        },
        0, "self");
    stepFrames(10);
    EXPECT_EQ(m_fired, (std::vector<uint64_t>{1, 2, 3}));
}

TEST_F(SchedulerTest, UnscheduleAllFromAnEarlierCallbackStopsLaterOnesInTheSamePass) {
    bool laterRan = false;
    m_node->scheduleOnce([this] { m_node->unscheduleAllCallbacks(); }, 0.5f, "first");
    m_node->scheduleOnce([&] { laterRan = true; }, 0.5f, "second");
    m_node->schedule([&](float) { laterRan = true; }, 1.0f, "third");
    stepFrames(100);
    EXPECT_FALSE(laterRan);
    EXPECT_FALSE(m_node->isScheduled("third"));
}

TEST_F(SchedulerTest, ActionsThenUpdatesThenTimersInEveryFrame) {
    std::vector<std::string> order;
    RecordingAction* action = RecordingAction::create(1.0f);
    action->onUpdate = [&](float) { order.push_back("action"); };
    m_node->runAction(action);
    m_node->onUpdate = [&](float) { order.push_back("update"); };
    m_node->scheduleUpdate();
    m_node->schedule([&](float) { order.push_back("timer"); }, 0, "timer");
    stepFrames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"action", "update", "timer", "action", "update", "timer"}));
}

TEST_F(SchedulerTest, NodeThatDoesNotRunKeepsItsTimersFrozen) {
    m_node->scheduleOnce(recordFrame(), 1.0f, "later");
    RefPtr<Node> keep = m_node;
    Node* scene = m_node->parent();
    stepFrames(30);
    scene->removeChild(m_node, false);
    stepFrames(30);
    EXPECT_TRUE(m_node->isScheduled("later"));
    scene->addChild(m_node);
    stepFrames(60);
    EXPECT_EQ(m_fired, (std::vector<uint64_t>{90}));
}

TEST_F(SchedulerTest, PauseFreezesTimersAndUpdates) {
    countUpdatesAndArmASecondTimer();
    stepFrames(30);
    director().pause();
    stepFrames(30);
    EXPECT_TRUE(director().isPaused());
    EXPECT_EQ(m_updates, 30);
    director().resume();
    stepFrames(30);
    EXPECT_EQ(m_updates, 60);
    EXPECT_EQ(m_fired, (std::vector<uint64_t>{90}));
}

TEST_F(SchedulerTest, CleanupStopsTimersAndUpdateForGood) {
    countUpdatesAndArmASecondTimer();
    RefPtr<Node> keep = m_node;
    Node* scene = m_node->parent();
    stepFrames(1);
    scene->removeChild(m_node, true);
    scene->addChild(m_node);
    stepFrames(100);
    EXPECT_EQ(m_updates, 1);
    EXPECT_TRUE(m_fired.empty());
}

TEST_F(SchedulerTest, NodeGoneInsideATimerPassIsSkipped) {
    Node* doomed = Node::create();
    m_node->addChild(doomed);
    bool doomedRan = false;
    m_node->scheduleOnce([&] { m_node->removeChild(doomed); }, 0.5f, "remove");
    doomed->scheduleOnce([&] { doomedRan = true; }, 0.5f, "late");
    stepFrames(60);
    EXPECT_FALSE(doomedRan);
}

}  // namespace
}  // namespace engine::testing
