/*
 * Checks that parts spawned together start at once, that each is stopped at its own end, and that
 * the whole lasts as long as the longest part. Journals and counters show when parts start and
 * stop; node values show that a finished part keeps its end value while longer ones go on.
 */
#include "engine/actions/Spawn.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/actions/ActionTest.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"

namespace engine::testing {
namespace {

using SpawnTest = ActionTest;

TEST_F(SpawnTest, StartsAllTogetherStopsEachWhenItEndsAndLastsAsLongAsTheLongest) {
    m_node->runAction(Spawn::create({
        JournalAction::create("short", 0.1f, m_journal),
        JournalAction::create("long", 0.2f, m_journal),
        JournalAction::create("zero", 0, m_journal),
    }));

    // The zero-length part starts with the others but still needs a step to end, so it finishes in
    // frame 1. The others end after 1 + 6 and 1 + 12 frames.
    expectLastFrame(13);
    EXPECT_EQ(m_journal,
              (Journal{"0 short start", "0 long start", "0 zero start", "1 zero end", "1 zero stop",
                       "7 short end", "7 short stop", "13 long end", "13 long stop"}));
}

TEST_F(SpawnTest, PartsOfDifferentPropertiesAllReachTheirEnds) {
    m_node->runAction(Spawn::create({MoveBy::create(0.25f, {30, -40}), RotateBy::create(0.5f, 90)}));

    // After 15 of 30 frames the move is complete, while the turn is half done at 45 degrees.
    stepFrames(1 + 15);
    EXPECT_EQ(m_node->position(), Vec2(30, -40));
    EXPECT_FLOAT_EQ(m_node->rotation(), 45);
    expectLastFrame(31);
    EXPECT_EQ(m_node->rotation(), 90);
}

TEST_F(SpawnTest, AnEasingCarriesTheLongestPartsPastTheirEndButNotTheShorterOnes) {
    m_node->runAction(
        EaseBackOut::create(Spawn::create({ScaleTo::create(0.5f, 2), MoveBy::create(0.25f, {10, 0})})));

    float largest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        stepFrames(1);
        largest = std::max(largest, m_node->scale());
        // The move ends at half the spawn's time, so the easing's overshoot beyond the whole must
        // not carry x past 10.
        EXPECT_LE(m_node->position().x, 10);
    }
    EXPECT_GT(largest, 2.05f);
    expectLastFrame(31);
    EXPECT_EQ(m_node->scale(), 2);
    EXPECT_EQ(m_node->position(), Vec2(10, 0));
}

TEST_F(SpawnTest, StoppingEarlyStopsOnlyThePartsStillRunning) {
    const RefPtr<JournalAction> shortPart = JournalAction::create("short", 0.1f, m_journal);
    const RefPtr<JournalAction> longPart = JournalAction::create("long", 0.2f, m_journal);
    m_node->runAction(Spawn::create({shortPart.get(), longPart.get()}));

    // The short part ended by itself in frame 7, so its one stop must not become two. The long
    // part has done 9 of 12 frames, and stopping must not jump it to its end.
    stepFrames(10);
    m_node->stopAllActions();
    EXPECT_EQ(shortPart->stops, 1);
    EXPECT_EQ(longPart->stops, 1);
    EXPECT_LT(longPart->updates.back(), 1);
}

}  // namespace
}  // namespace engine::testing
