/*
 * Checks that RepeatForever keeps starting its inner action until it is stopped, without losing
 * time between passes. A journal action counts starts and stops and notes their frames.
 */
#include "engine/actions/RepeatForever.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/actions/ActionTest.h"
#include "engine/actions/CallFunc.h"

namespace engine::testing {
namespace {

using RepeatForeverTest = ActionTest;

TEST_F(RepeatForeverTest, KeepsStartingPassesWithoutDrift) {
    struct Case {
        float passLength;
        int frames;
        int passesEnded;
    };
    // 0.1 s is 6 frames: pass k starts in frame 1 + 6k. A pass of 1.5 frames carries the half frame
    // it overran into the next, so that 601 frames hold 400 passes, not 300.
    for (const Case& c : {Case{0.1f, 1 + 6000, 1000}, Case{0.025f, 1 + 600, 400}}) {
        SCOPED_TRACE(c.passLength);
        const RefPtr<JournalAction> pass = JournalAction::create("pass", c.passLength, m_journal);
        m_node->runAction(RepeatForever::create(pass.get()));
        stepFrames(c.frames);
        EXPECT_EQ(running(), 1u);
        // The last frame both ends a pass and starts the next, so there is one more start than
        // stops and the journal closes with a start.
        EXPECT_EQ(pass->starts, c.passesEnded + 1);
        EXPECT_EQ(pass->stops, c.passesEnded);
        EXPECT_EQ(m_journal.back(), std::to_string(director().frameCount()) + " pass start");
        // Ends the endless action so that the next case runs alone on the node.
        m_node->stopAllActions();
    }
}

TEST_F(RepeatForeverTest, StoppingStopsTheRunningPassOnce) {
    const RefPtr<JournalAction> pass = JournalAction::create("pass", 0.1f, m_journal);
    m_node->runAction(RepeatForever::create(pass.get()));

    stepFrames(10);
    m_node->stopAllActions();
    EXPECT_EQ(running(), 0u);
    // The first pass ends in frame 7 and is stopped there; the second is stopped by
    // stopAllActions.
    EXPECT_EQ(pass->starts, 2);
    EXPECT_EQ(pass->stops, 2);
}

TEST_F(RepeatForeverTest, AnActionOfZeroLengthRunsOncePerStep) {
    int calls = 0;
    // A pass without length never uses up the time of a step, so the repeat must not try to fill
    // the step with passes.
    m_node->runAction(RepeatForever::create(CallFunc::create([&calls] { ++calls; })));

    stepFrames(5);
    EXPECT_EQ(calls, 5);
}

}  // namespace
}  // namespace engine::testing
