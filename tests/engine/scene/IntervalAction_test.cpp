#include "engine/scene/Action.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/RecordingAction.h"
#include "engine/core/TestEngine.h"
#include "engine/scene/Node.h"

namespace engine::testing {
namespace {

struct TimingCase {
    float duration;
    size_t stepsUntilDone;  // the first step adds no time
};

// Steps a started action until it is done (at most a few steps more than expected).
size_t stepUntilDone(RecordingAction& action, size_t limit) {
    size_t steps = 0;
    while (!action.isDone() && steps < limit) {
        action.step(frameTime);
        ++steps;
    }
    return steps;
}

using IntervalActionTest = TestEngine;

TEST_F(IntervalActionTest, EndsOnTheStepWhereElapsedReachesTheDuration) {
    const std::vector<TimingCase> cases = {{0, 1},     {1.0f / 60, 2}, {0.2f, 13},  {0.5f, 31},
                                           {1.0f, 61}, {1.3f, 79},     {10.0f, 601}};
    for (const TimingCase& timing : cases) {
        SCOPED_TRACE(timing.duration);
        RefPtr<RecordingAction> action = RecordingAction::create(timing.duration);
        action->startWithTarget(nullptr);
        EXPECT_EQ(stepUntilDone(*action, timing.stepsUntilDone + 5), timing.stepsUntilDone);
        ASSERT_EQ(action->updates.size(), timing.stepsUntilDone);
        EXPECT_EQ(action->updates.back(), 1.0f);
        if (timing.duration > 0) {
            EXPECT_EQ(action->updates.front(), 0.0f);
            EXPECT_LT(action->updates[action->updates.size() - 2], 1.0f);
        }
    }
}

TEST_F(IntervalActionTest, ProgressIsElapsedOverDuration) {
    RefPtr<RecordingAction> action = RecordingAction::create(0.2f);
    action->startWithTarget(nullptr);
    stepUntilDone(*action, 20);
    for (size_t i = 0; i < action->updates.size(); ++i)
        EXPECT_NEAR(action->updates[i], i / 12.0f, 1e-5) << i;
    EXPECT_NEAR(action->elapsed(), 0.2f, 1e-6);
}

TEST_F(IntervalActionTest, StartingAgainBeginsAfresh) {
    RefPtr<RecordingAction> action = RecordingAction::create(0.1f);
    action->startWithTarget(nullptr);
    stepUntilDone(*action, 20);
    action->updates.clear();
    action->startWithTarget(nullptr);
    EXPECT_FALSE(action->isDone());
    EXPECT_TRUE(action->isFirstStep());
    EXPECT_EQ(stepUntilDone(*action, 20), 7u);
    EXPECT_EQ(action->updates.front(), 0.0f);
}

TEST_F(IntervalActionTest, StopForgetsTheTarget) {
    RefPtr<Node> node = Node::create();
    RefPtr<RecordingAction> action = RecordingAction::create(1.0f);
    action->startWithTarget(node.get());
    EXPECT_EQ(action->target(), node.get());
    action->stop();
    EXPECT_EQ(action->target(), nullptr);
}

}  // namespace
}  // namespace engine::testing
