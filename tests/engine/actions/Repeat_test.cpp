/*
 * Checks that Repeat runs its inner action the given number of times, each pass starting afresh in
 * the frame where the one before ends. The journal shows the order of end, stop and start.
 */
#include "engine/actions/Repeat.h"

#include <gtest/gtest.h>

#include "engine/actions/ActionTest.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"

namespace engine::testing {
namespace {

using RepeatTest = ActionTest;

TEST_F(RepeatTest, RestartsItsActionAtEveryPassInTheStepThePassBeforeEnds) {
    const RefPtr<JournalAction> pass = JournalAction::create("pass", 0.2f, m_journal);
    m_node->runAction(Repeat::create(pass.get(), 3));

    // Three passes of 12 frames, plus the first frame that adds no time.
    expectLastFrame(37);
    EXPECT_EQ(m_journal,
              (Journal{"0 pass start", "13 pass end", "13 pass stop", "13 pass start", "25 pass end",
                       "25 pass stop", "25 pass start", "37 pass end", "37 pass stop"}));
    // Each pass runs from its own beginning: 12 updates after a first one at 0.
    EXPECT_EQ(pass->updates.size(), 3u * 13u);
    // Frame 13 holds two updates, the last of the first pass and the first of the second, which is
    // at index 13.
    EXPECT_EQ(pass->updates[13], 0);
}

TEST_F(RepeatTest, EachPassReadsItsStartValuesAnew) {
    m_node->runAction(Repeat::create(MoveBy::create(0.1f, {10, 0}), 3));

    // If the move kept the start of its first pass, the node would end at 10.
    stepFrames(1 + 18);
    EXPECT_FLOAT_EQ(m_node->position().x, 30);
}

TEST_F(RepeatTest, PassesOfZeroLengthAllHappenInOneStep) {
    int calls = 0;
    const RefPtr<JournalAction> zero = JournalAction::create("zero", 0, m_journal);
    m_node->runAction(Repeat::create(CallFunc::create([&calls] { ++calls; }), 4));
    m_node->runAction(Repeat::create(zero.get(), 3));

    stepFrames(1);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(zero->starts, 3);
    EXPECT_EQ(zero->stops, 3);
    EXPECT_EQ(running(), 0u);
}

TEST_F(RepeatTest, StoppingMidPassStopsThatPassOnce) {
    const RefPtr<JournalAction> pass = JournalAction::create("pass", 0.2f, m_journal);
    // The sequence in between makes the stop travel through two composites to reach the pass.
    m_node->runAction(Repeat::create(Sequence::create({pass.get()}), 3));

    // The first pass ended in frame 13, so frame 20 lies within the second.
    stepFrames(20);
    m_node->stopAllActions();
    EXPECT_EQ(pass->starts, 2);
    EXPECT_EQ(pass->stops, 2);
}

TEST_F(RepeatTest, ZeroPassesDoNothing) {
    const RefPtr<JournalAction> pass = JournalAction::create("pass", 0.2f, m_journal);
    m_node->runAction(Repeat::create(pass.get(), 0));

    stepFrames(1);
    EXPECT_EQ(running(), 0u);
    // An action that was never started must not be stopped either.
    EXPECT_EQ(pass->starts, 0);
    EXPECT_EQ(pass->stops, 0);
}

}  // namespace
}  // namespace engine::testing
