/*
 * Runs sequences frame by frame and compares journals, counters and node values with the frames in
 * which parts should hand over. The first step counts as time 0, so a part of 0.1 s ends in step
 * 7, and what follows it begins in that same step. The tests also cover stopping from outside and
 * from within, easings that push time beyond either end, and parts that creation refuses.
 */
#include "engine/actions/Sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/actions/ActionTest.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBackIn.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Show.h"

namespace engine::testing {
namespace {

using SequenceTest = ActionTest;

TEST_F(SequenceTest, InstantAndZeroLengthPartsAtOneMomentHappenInTheSameStep) {
    m_node->runAction(Sequence::create({
        JournalAction::create("a", 0.1f, m_journal),
        Hide::create(),
        Place::create({5, 6}),
        CallFunc::create([this] { m_journal.push_back("call"); }),
        JournalAction::create("zero", 0, m_journal),
        JournalAction::create("b", 0.1f, m_journal),
        Show::create(),
    }));

    // The first part ends in step 7, and that one step also runs the hide, the placing, the
    // call-back and the zero-length part, then starts "b". Hence the node is already hidden and
    // moved here, while the show waits for "b" to end in step 7 + 6 = 13.
    stepFrames(7);
    EXPECT_FALSE(m_node->isVisible());
    EXPECT_EQ(m_node->position(), Vec2(5, 6));
    expectLastFrame(13);
    EXPECT_TRUE(m_node->isVisible());
    EXPECT_EQ(m_journal, (Journal{"0 a start", "7 a end", "7 a stop", "call", "7 zero start", "7 zero end",
                                  "7 zero stop", "7 b start", "13 b end", "13 b stop"}));
}

TEST_F(SequenceTest, NestedCompositesKeepTheFrameTiming) {
    std::vector<uint64_t> calls;
    const auto note = [&] { return CallFunc::create([&] { calls.push_back(director().frameCount()); }); };
    // Passes of 0.05 s (3 frames) after the first step in frame 1; the last call-back comes with the last
    // pass.
    m_node->runAction(
        Sequence::create({Repeat::create(Sequence::create({DelayTime::create(0.05f), note()}), 3), note()}));

    // The passes end in frames 1 + 3 = 4, 7 and 10. The second 10 is the outer call-back, which
    // must not wait for a further step.
    expectLastFrame(10);
    EXPECT_EQ(calls, (std::vector<uint64_t>{4, 7, 10, 10}));
}

TEST_F(SequenceTest, EachPartReadsItsStartValuesWhenItsTurnComes) {
    MoveTo* move = MoveTo::create(0.2f, {110, 50});
    m_node->runAction(Sequence::create({Place::create({50, 50}), move}));

    // Six of the twelve frames are done: 50 + (110 - 50) / 2 = 80, which needs the move to have
    // read x after the placing set it to 50.
    stepFrames(1 + 6);
    EXPECT_FLOAT_EQ(m_node->position().x, 80);
    stepFrames(6);
    EXPECT_EQ(m_node->position(), Vec2(110, 50));
}

TEST_F(SequenceTest, StoppingReachesOnlyThePartsThatStartedAndEachOnce) {
    struct Case {
        int framesBeforeStop;
        int secondRuns;
    };
    // The parts switch in frame 13; by frame 40 the sequence has ended.
    for (const Case& c : {Case{5, 0}, Case{12, 0}, Case{13, 1}, Case{20, 1}, Case{40, 1}}) {
        SCOPED_TRACE(c.framesBeforeStop);
        // The references keep both parts alive after the sequence has let go of them, so their
        // counters can still be read below.
        const RefPtr<JournalAction> first = JournalAction::create("a", 0.2f, m_journal);
        const RefPtr<JournalAction> second = JournalAction::create("b", 0.2f, m_journal);
        m_node->runAction(Sequence::create({first.get(), second.get()}));
        stepFrames(c.framesBeforeStop);
        m_node->stopAllActions();
        // The repeated stop must change nothing. In the cases from frame 13 on, the first part has
        // already been stopped at its own end, so stopping the sequence must not count it again.
        m_node->stopAllActions();
        EXPECT_EQ(first->starts, 1);
        EXPECT_EQ(first->stops, 1);
        EXPECT_EQ(second->starts, c.secondRuns);
        EXPECT_EQ(second->stops, c.secondRuns);
    }
}

TEST_F(SequenceTest, ACallBackThatStopsTheNodeEndsTheSequenceThere) {
    const RefPtr<JournalAction> after = JournalAction::create("after", 0.1f, m_journal);
    m_node->runAction(Sequence::create({
        JournalAction::create("before", 0.1f, m_journal),
        CallFunc::create([this] { m_node->stopAllActions(); }),
        after.get(),
    }));

    // The call-back runs inside the sequence's own step 7 and removes the sequence from the node.
    // The sequence has to notice this before it starts the next part; otherwise "after" would
    // begin on a node with nothing running.
    stepFrames(10);
    EXPECT_EQ(running(), 0u);
    EXPECT_EQ(after->starts, 0);
    EXPECT_EQ(m_journal, (Journal{"0 before start", "7 before end", "7 before stop"}));
}

TEST_F(SequenceTest, AnEasingCarriesTheLastPartPastItsEndAndBack) {
    m_node->runAction(
        EaseBackOut::create(Sequence::create({ScaleTo::create(0.5f, 0.9f), ScaleTo::create(0.5f, 1)})));

    // The overshoot peaks somewhere inside the run, so the largest scale is gathered over the
    // frames. If eased time reaches 1.1 of the whole, the second half stands at 1.2 of its own
    // length: 0.9 + 0.1 * 1.2 = 1.02.
    float largest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        stepFrames(1);
        largest = std::max(largest, m_node->scale());
    }
    EXPECT_GT(largest, 1.01f);
    expectLastFrame(61);
    EXPECT_EQ(m_node->scale(), 1);
}

TEST_F(SequenceTest, ACallBackFiresOnceWhileAnEasingDrivesTimeOutsideItsEnds) {
    int calls = 0;
    const auto count = [&calls] { return CallFunc::create([&calls] { ++calls; }); };
    // Back-in first runs time below 0, where the call-back leads; back-out runs it past the end, where it
    // trails.
    m_node->runAction(EaseBackIn::create(Sequence::create({count(), DelayTime::create(0.5f)})));
    m_node->runAction(EaseBackOut::create(Sequence::create({DelayTime::create(0.5f), count()})));

    // Both eased sequences last 30 frames after the first step. Two calls in total means one from
    // each; a call-back that fired again whenever time crossed its moment would push the count
    // higher.
    expectLastFrame(31);
    EXPECT_EQ(calls, 2);
}

TEST_F(SequenceTest, RefusesPartsThatAreMissingOrNeverEnd) {
    // One missing part makes the whole creation fail with null, rather than giving a shorter
    // sequence.
    EXPECT_EQ(Sequence::create({MoveTo::create(1, {}), nullptr}), nullptr);
    EXPECT_EQ(Sequence::create({RepeatForever::create(MoveTo::create(1, {}))}), nullptr);
}

}  // namespace
}  // namespace engine::testing
