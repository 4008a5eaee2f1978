#include "skeleton/AnimationState.h"

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonJsonReader.h"

namespace skeleton {
namespace {

constexpr float kDt = 1.0f / 60;

// "half" moves x 0 -> 10 over 0.5 s, "quarter" lasts 0.25 s, "second" 1 s; "lift" keys only y,
// "push" keys x at 100.
constexpr const char* kJson = R"({"bones": [{"name": "root", "x": 1, "y": 2}],
    "animations": {
        "half": {"bones": {"root": {"translate": [{"x": 0}, {"time": 0.5, "x": 10}]}}},
        "quarter": {"bones": {"root": {"translate": [{"x": 20}, {"time": 0.25, "x": 30}]}}},
        "second": {"bones": {"root": {"translate": [{"x": 40}, {"time": 1, "x": 50}]}}},
        "lift": {"bones": {"root": {"translatey": [{"value": 7}, {"time": 1, "value": 8}]}}},
        "push": {"bones": {"root": {"translate": [{"x": 100, "y": 0}]}}}
    }})";

class AnimationStateTest : public test::PlayedSkeletonTest {
protected:
    AnimationStateTest() : PlayedSkeletonTest(kJson, kDt) {}

    [[nodiscard]] std::string playing(size_t track = 0) const {
        const TrackEntry* entry = m_state.current(track);
        return entry ? entry->animation->name() : "";
    }
    [[nodiscard]] float x() const { return m_skeleton.bones()[0].local().x; }
    [[nodiscard]] float y() const { return m_skeleton.bones()[0].local().y; }
};

TEST_F(AnimationStateTest, QueueOfThreePlaysThroughFrameByFrame) {
    ASSERT_TRUE(m_state.setAnimation(0, "half", false));
    ASSERT_TRUE(m_state.addAnimation(0, "quarter", false, 0));
    ASSERT_TRUE(m_state.addAnimation(0, "second", true, 0));
    struct Expected {
        int frame;
        const char* playing;
        float x;
    };
    // half ends at frame 30 (0.5 s), quarter at frame 45, then second loops every 60 frames.
    const Expected timeline[] = {{1, "half", 1 + 10 * kDt * 2}, {29, "half", 1 + 10 * 29 * kDt * 2},
                                 {30, "quarter", 1 + 20},       {44, "quarter", 1 + 20 + 10 * 14 * kDt * 4},
                                 {45, "second", 1 + 40},        {75, "second", 1 + 45},
                                 {105, "second", 1 + 40},       {225, "second", 1 + 40}};
    int frame = 0;
    for (const Expected& expected : timeline) {
        frames(expected.frame - frame);
        frame = expected.frame;
        EXPECT_EQ(playing(), expected.playing) << "frame " << frame;
        EXPECT_NEAR(x(), expected.x, 1e-3) << "frame " << frame;
    }
    EXPECT_EQ(m_state.currentNames(), std::vector<std::string>{"second"});
}

TEST_F(AnimationStateTest, QueuedBehindLoopStartsAtTheEndOfTheCurrentLoop) {
    m_state.setAnimation(0, "half", true);
    frames(36);  // 0.6 s: in the second loop
    m_state.addAnimation(0, "quarter", false, 0);
    frames(23);
    EXPECT_EQ(playing(), "half");
    frames(1);  // 1.0 s
    EXPECT_EQ(playing(), "quarter");
    EXPECT_NEAR(x(), 1 + 20, 1e-3);
}

TEST_F(AnimationStateTest, PositiveDelayCountsFromThePreviousEntrysStart) {
    m_state.setAnimation(0, "second", false);
    m_state.addAnimation(0, "quarter", false, 0.25f);
    frames(14);
    EXPECT_EQ(playing(), "second");
    frames(1);
    EXPECT_EQ(playing(), "quarter");
}

TEST_F(AnimationStateTest, EmptyTrackStartsAddedEntryAtOnceOrAfterItsDelay) {
    m_state.addAnimation(0, "half", false, 0);
    m_state.addAnimation(1, "lift", false, 0.5f);
    frames(1);
    EXPECT_EQ(playing(0), "half");
    EXPECT_NEAR(x(), 1 + 10 * kDt * 2, 1e-4);
    frames(29);
    EXPECT_FLOAT_EQ(y(), 2 + 7);  // lift is due now, at its time 0
    frames(30);
    EXPECT_NEAR(y(), 2 + 7.5f, 1e-3);
}

TEST_F(AnimationStateTest, EndedEntryHoldsItsLastPose) {
    m_state.setAnimation(0, "half", false);
    frames(200);
    EXPECT_EQ(playing(), "half");
    EXPECT_FLOAT_EQ(x(), 1 + 10);
}

TEST_F(AnimationStateTest, UnknownAnimationIsLoggedAndChangesNothing) {
    m_state.setAnimation(0, "half", false);
    m_state.addAnimation(0, "quarter", false, 0);
    frames(10);
    EXPECT_FALSE(m_state.setAnimation(0, "Half", true));
    EXPECT_FALSE(m_state.addAnimation(0, "nope", true, 0));
    EXPECT_FALSE(m_state.setAnimation(3, "nope", true));
    EXPECT_EQ(m_state.trackCount(), 1u);
    frames(20);
    EXPECT_EQ(playing(), "quarter");
    EXPECT_EQ(m_log.lines(),
              (std::vector<std::string>{"Animation not found: Half", "Animation not found: nope",
                                        "Animation not found: nope"}));
}

TEST_F(AnimationStateTest, HigherTrackOverridesOnlyWhatItKeys) {
    m_state.setAnimation(0, "half", false);
    m_state.setAnimation(2, "lift", false);
    frames(30);
    EXPECT_FLOAT_EQ(x(), 1 + 10);
    EXPECT_NEAR(y(), 2 + 7.5f, 1e-3);
    m_state.setAnimation(1, "push", false);
    frames(1);
    EXPECT_FLOAT_EQ(x(), 1 + 100);
    EXPECT_NEAR(y(), 2 + 7.5f + kDt, 1e-3);  // track 2 comes after track 1
    EXPECT_EQ(m_state.currentNames(), (std::vector<std::string>{"half", "push", "lift"}));
}

TEST_F(AnimationStateTest, ClearedTrackLeavesThePoseAsItIs) {
    m_state.setAnimation(0, "half", false);
    frames(15);
    m_state.clearTrack(0);
    frames(30);
    EXPECT_NEAR(x(), 1 + 5, 1e-3);
    EXPECT_EQ(playing(), "");
    EXPECT_EQ(m_state.currentNames(), std::vector<std::string>{""});
    m_state.clearTrack(9);
}

TEST_F(AnimationStateTest, ReplacedEntryGivesBackWhatOnlyItKeyed) {
    m_state.setAnimation(0, "half", false);
    frames(15);
    m_state.setAnimation(0, "lift", true);
    frames(1);
    EXPECT_FLOAT_EQ(x(), 1);
    EXPECT_NEAR(y(), 2 + 7 + kDt, 1e-4);
}

TEST_F(AnimationStateTest, SetAnimationEmptiesTheQueue) {
    m_state.setAnimation(0, "half", false);
    m_state.addAnimation(0, "quarter", false, 0);
    m_state.setAnimation(0, "second", false);
    frames(120);
    EXPECT_EQ(playing(), "second");
    EXPECT_FLOAT_EQ(x(), 1 + 50);
}

TEST(AnimationStateWithoutData, EveryNameIsUnknown) {
    AnimationState state(nullptr);
    EXPECT_FALSE(state.setAnimation(0, "idle", true));
    EXPECT_FALSE(state.addAnimation(0, "idle", true, 0));
    state.update(kDt);
    EXPECT_TRUE(state.currentNames().empty());
}

}  // namespace
}  // namespace skeleton
