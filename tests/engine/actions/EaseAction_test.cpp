/*
 * Checks that easing actions bend the progress they hand to their inner action without changing
 * its length or its end. The curves are tested by calling update directly and reading what a
 * recording inner action received. The other tests run eased actions on a node and watch the
 * frames in which the inner action starts, ends and stops.
 */
#include "engine/actions/EaseAction.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/actions/ActionTest.h"
#include "engine/actions/EaseBackIn.h"
#include "engine/actions/EaseBackInOut.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/EaseElasticIn.h"
#include "engine/actions/MoveTo.h"

namespace engine::testing {
namespace {

using EaseActionTest = ActionTest;

// Values of Penner's curves, worked out by hand from the formulas.
struct CurvePoint {
    const char* curve;
    std::function<EaseAction*(IntervalAction*)> make;
    // The progress given to the easing, and below it the value the inner action must receive. The
    // value may lie outside 0 to 1, as the back and elastic curves overshoot.
    float progress;
    float eased;
};

TEST_F(EaseActionTest, CurvesHitTheirEndPointsExactlyAndTheirKnownValuesBetween) {
    const auto backIn = [](IntervalAction* inner) { return EaseBackIn::create(inner); };
    const auto backOut = [](IntervalAction* inner) { return EaseBackOut::create(inner); };
    const auto backInOut = [](IntervalAction* inner) { return EaseBackInOut::create(inner); };
    const auto bounceOut = [](IntervalAction* inner) { return EaseBounceOut::create(inner); };
    const auto elasticIn = [](IntervalAction* inner) { return EaseElasticIn::create(inner); };
    const auto slowElasticIn = [](IntervalAction* inner) { return EaseElasticIn::create(inner, 1.0f); };
    // Back in at 0.5 is 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0876975. Bounce out at 0.5 is 7.5625
    // * (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.765625, and at 1 / 2.75 its first arc just reaches 1.
    const CurvePoint points[] = {
        {"back in", backIn, 0.5f, -0.0876975f},
        {"back out", backOut, 0.5f, 1.0876975f},
        {"back in-out", backInOut, 0.25f, -0.0996818f},
        {"back in-out", backInOut, 0.5f, 0.5f},
        {"back in-out", backInOut, 0.75f, 1.0996818f},
        {"bounce out", bounceOut, 0.5f, 0.765625f},
        {"bounce out", bounceOut, 1 / 2.75f, 1},
        {"bounce out", bounceOut, 0.8f, 0.94f},
        {"elastic in", elasticIn, 0.5f, -0.015625f},
        {"elastic in", elasticIn, 0.9f, -0.25f},
        {"elastic in, period 1", slowElasticIn, 0.5f, -0.03125f},
    };
    for (const CurvePoint& point : points) {
        SCOPED_TRACE(point.curve);
        const RefPtr<RecordingAction> inner = RecordingAction::create(1);
        EaseAction* ease = point.make(inner.get());
        ease->startWithTarget(m_node);
        for (float progress : {0.0f, point.progress, 1.0f})
            ease->update(progress);
        ease->stop();
        ASSERT_EQ(inner->updates.size(), 3u);
        // The ends are compared exactly, because an inner action must begin and land precisely.
        // The elastic formula alone would give about -0.0005 at progress 0.
        EXPECT_EQ(inner->updates[0], 0);
        EXPECT_NEAR(inner->updates[1], point.eased, 1e-5f);
        EXPECT_EQ(inner->updates[2], 1);
    }
}

TEST_F(EaseActionTest, StartsAndStopsItsActionWithItselfOnce) {
    // After 5 frames the action is stopped midway. After 13 it has already ended and been stopped,
    // so stopAllActions must not stop it again.
    for (int framesBeforeStop : {5, 13}) {
        SCOPED_TRACE(framesBeforeStop);
        const RefPtr<JournalAction> inner = JournalAction::create("inner", 0.2f, m_journal);
        m_node->runAction(EaseElasticIn::create(inner.get()));
        stepFrames(framesBeforeStop);
        m_node->stopAllActions();
        EXPECT_EQ(inner->starts, 1);
        EXPECT_EQ(inner->stops, 1);
    }
    // Both rounds write to one journal. The second starts in frame 5 and ends 13 frames later, in
    // frame 18.
    EXPECT_EQ(m_journal,
              (Journal{"0 inner start", "5 inner stop", "5 inner start", "18 inner end", "18 inner stop"}));
}

TEST_F(EaseActionTest, AnEasedMoveLastsAsLongAndLandsExactly) {
    m_node->runAction(EaseBounceOut::create(MoveTo::create(0.25f, {100.3f, -7.7f})));

    // 0.25 s is 15 frames, plus the first that adds no time.
    expectLastFrame(16);
    EXPECT_EQ(m_node->position(), Vec2(100.3f, -7.7f));
}

}  // namespace
}  // namespace engine::testing
