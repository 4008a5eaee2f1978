/*
 * Runs SoundAction on a node and reads the recorded effect calls to see when a sound starts and
 * when it is cut. Starting the action plays the effect, and its end, or stopping the node's
 * actions, stops that same effect by its id. A table repeats the action with different waits,
 * passes and durations and compares the frames of both calls. The last test checks that copies
 * carry the same settings.
 */
#include "kit/SoundAction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "KitTest.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Node.h"

namespace {

using kit::testing::EffectCall;

class SoundActionTest : public kit::testing::KitTest {
protected:
    engine::Node* m_node = add(engine::Node::create());

    // Keeps the order of the calls, so entry k of the plays and entry k of the stops belong to the
    // same pass.
    [[nodiscard]] std::vector<EffectCall> calls(const std::string& action) const {
        std::vector<EffectCall> found;
        for (const EffectCall& call : m_effects)
            if (call.action == action)
                found.push_back(call);
        return found;
    }
};

TEST_F(SoundActionTest, ZeroLengthStartsAndCutsTheEffectOnItsFirstStep) {
    SoundAction* sound = SoundAction::create("card selection.mp3", 0, 0);
    // The id is 0 until the action has started an effect.
    EXPECT_EQ(sound->getID(), 0u);
    m_node->runAction(sound);
    ASSERT_EQ(m_effects.size(), 1u);
    EXPECT_EQ(m_effects[0].action, "play");
    // The play call comes from runAction itself, before any frame has been stepped.
    EXPECT_EQ(m_effects[0].frame, 0u);
    EXPECT_EQ(static_cast<long long>(sound->getID()), m_effects[0].id);

    stepFrames(1);
    ASSERT_EQ(m_effects.size(), 2u);
    EXPECT_EQ(m_effects[1].action, "stop");
    EXPECT_EQ(m_effects[1].id, m_effects[0].id);
    EXPECT_EQ(m_effects[1].frame, 1u);
    EXPECT_EQ(m_node->numberOfRunningActions(), 0u);
}

struct RepeatCase {
    const char* name;
    float wait;
    unsigned passes;
    float duration;
};

class SoundActionRepeatTest : public SoundActionTest, public ::testing::WithParamInterface<RepeatCase> {};

// After the wait (the frame the sequence's first step reaches it), pass k plays at k durations and is cut
// one duration later, in the frame the next pass plays; every pass gets its own effect.
TEST_P(SoundActionRepeatTest, EveryPassPlaysAfreshAndIsCutAfterTheDuration) {
    const RepeatCase& c = GetParam();
    // Held by the test because its id is read after the node has finished with it.
    engine::RefPtr<SoundAction> sound = SoundAction::create("Tool Pop up.mp3", c.duration, 0);
    m_node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(c.wait), engine::Repeat::create(sound.get(), c.passes)}));
    // Long enough for the longest row: a wait of 36 frames, the starting frame and 60 frames of
    // sound end at frame 97.
    stepFrames(200);

    const std::vector<EffectCall> plays = calls("play");
    const std::vector<EffectCall> stops = calls("stop");
    // These stop the test on a wrong count, since the loop below indexes both lists up to the
    // number of passes.
    ASSERT_EQ(plays.size(), c.passes);
    ASSERT_EQ(stops.size(), c.passes);
    // For three passes of 0.2 s after 0.5 s, first is 31 and frames is 12: plays come at 31, 43
    // and 55, stops at 43, 55 and 67. With zero length both fall in frame 31. Rounding keeps a
    // product just under a whole number from losing a frame.
    const auto first = static_cast<uint64_t>(1 + std::lround(c.wait * 60));
    const auto frames = static_cast<uint64_t>(std::lround(c.duration * 60));
    for (unsigned pass = 0; pass < c.passes; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(plays[pass].file, "Tool Pop up.mp3");
        EXPECT_EQ(plays[pass].frame, first + pass * frames);
        EXPECT_EQ(stops[pass].frame, first + (pass + 1) * frames);
        EXPECT_EQ(stops[pass].id, plays[pass].id);
        if (pass > 0) {
            EXPECT_NE(plays[pass].id, plays[pass - 1].id);
        }
    }
    // The id is that of the last pass, so Repeat runs the very object it was given and not a copy.
    EXPECT_EQ(static_cast<long long>(sound->getID()), plays.back().id);
}

INSTANTIATE_TEST_SUITE_P(Passes, SoundActionRepeatTest,
                         ::testing::Values(RepeatCase{"OnceAfterAWait", 0.6f, 1, 1.0f},
                                           RepeatCase{"ThreeShortPasses", 0.5f, 3, 0.2f},
                                           RepeatCase{"NoWait", 0, 4, 0.2f},
                                           RepeatCase{"ZeroLength", 0.5f, 2, 0}),
                         [](const ::testing::TestParamInfo<RepeatCase>& info) { return info.param.name; });

TEST_F(SoundActionTest, StoppingTheNodesActionsCutsTheEffectOnce) {
    m_node->runAction(engine::Sequence::create(
        {SoundAction::create("card selection.mp3", 1.0f, 1), engine::DelayTime::create(1.0f)}));
    stepFrames(10);
    m_node->stopAllActions();
    // Runs well past frame 61, where the sound would have ended by itself, to show that no second
    // stop follows.
    stepFrames(120);

    ASSERT_EQ(calls("stop").size(), 1u);
    EXPECT_EQ(calls("stop")[0].frame, 10u);
    EXPECT_EQ(calls("stop")[0].id, calls("play")[0].id);
}

TEST_F(SoundActionTest, CopiesKeepFileDurationAndLoopAndPlayLooped) {
    engine::RefPtr<SoundAction> sound = SoundAction::create("snore.mp3", 0.5f, 1);
    // reverse() is held to the same result as clone(): a new action that plays the same sound
    // forwards.
    for (SoundAction* copy : {sound->clone(), sound->reverse()}) {
        EXPECT_NE(copy, sound.get());
        EXPECT_EQ(copy->getFileName(), "snore.mp3");
        EXPECT_FLOAT_EQ(copy->duration(), 0.5f);
        EXPECT_EQ(copy->getIDD(), 1);
        m_node->runAction(copy);
        // The 1 given at creation arrives as the loop flag of the newest effect event, which
        // exists already because runAction plays at once.
        EXPECT_EQ(std::get<bool>(*eventsOfKind("effect").back().field("loop")), true);
    }
}

}  // namespace
