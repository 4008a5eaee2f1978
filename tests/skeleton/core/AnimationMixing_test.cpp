#include <gtest/gtest.h>

#include <cmath>

#include "TestSupport.h"
#include "skeleton/Animation.h"
#include "skeleton/AnimationState.h"
#include "skeleton/Skeleton.h"

namespace skeleton {
namespace {

// A power of two, so that mix fractions come out exact.
constexpr float kDt = 1.0f / 64;

// Keys held from time 0. "left" puts the root at x -10, turns the arm 20 degrees from its setup 10, frowns
// and draws the face above the hat; "right" puts the root at x 10 and doubles its width. "walk" lasts a
// second; "spin" and "counter" turn the arm nearly half round either way.
constexpr const char* kJson =
    R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "rotation": 10}],
    "slots": [{"name": "face", "bone": "root", "attachment": "smile"}, {"name": "hat", "bone": "root"}],
    "skins": [{"name": "default", "attachments": {"face": {"smile": {"width": 4, "height": 4},
                                                           "frown": {"width": 4, "height": 4}}}}],
    "animations": {
        "left": {"bones": {"root": {"translate": [{"x": -10}]}, "arm": {"rotate": [{"angle": 20}]}},
                 "slots": {"face": {"attachment": [{"name": "frown"}]}},
                 "drawOrder": [{"offsets": [{"slot": "face", "offset": 1}]}]},
        "right": {"bones": {"root": {"translate": [{"x": 10}], "scale": [{"x": 2}]}}},
        "walk": {"bones": {"root": {"translate": [{"x": 0}, {"time": 1, "x": 0}]}}},
        "spin": {"bones": {"arm": {"rotate": [{"angle": 160}]}}},
        "counter": {"bones": {"arm": {"rotate": [{"angle": -180}]}}}
    }})";

class AnimationMixingTest : public test::PlayedSkeletonTest {
protected:
    AnimationMixingTest() : PlayedSkeletonTest(kJson, kDt) {}

    [[nodiscard]] const BoneLocal& root() const { return m_skeleton.bones()[0].local(); }
    [[nodiscard]] float arm() const { return m_skeleton.bones()[1].local().rotation; }
    [[nodiscard]] std::string face() const { return m_skeleton.slots()[0].attachment()->name(); }
    [[nodiscard]] bool faceOnTop() const { return m_skeleton.drawOrder().back() == 0; }
};

struct CrossfadeCase {
    int frames;  // of 1/64 s after "right" was set, half a second of crossfade
    float x;
    float scaleX;
    float arm;
    const char* face;
    bool faceOnTop;
};

// What both key goes from the one to the other, what only "left" keys goes back to the setup pose and
// what only "right" keys comes from it. The frown and the draw order stay until their thresholds (a half
// and a quarter of the crossfade), then go back to the setup pose.
TEST_F(AnimationMixingTest, CrossfadeWeighsBothAnimationsByHowFarItWent) {
    ASSERT_TRUE(m_state.setMix("left", "right", 0.5f));
    TrackEntry* left = m_state.setAnimation(0, "left", false);
    ASSERT_TRUE(left);
    left->attachmentThreshold = 0.5f;
    left->drawOrderThreshold = 0.25f;
    frames(3);
    ASSERT_TRUE(m_state.setAnimation(0, "right", false));
    const CrossfadeCase cases[] = {
        {0, -10, 1, 30, "frown", true},     {4, -7.5f, 1.125f, 27.5f, "frown", true},
        {8, -5, 1.25f, 25, "frown", false}, {16, 0, 1.5f, 20, "smile", false},
        {24, 5, 1.75f, 15, "smile", false}, {32, 10, 2, 10, "smile", false},
    };
    int frame = 0;
    for (const CrossfadeCase& c : cases) {
        SCOPED_TRACE(c.frames);
        frames(c.frames - frame);
        frame = c.frames;
        if (c.frames == 0)
            m_state.apply(m_skeleton);
        EXPECT_NEAR(root().x, c.x, 1e-4);
        EXPECT_NEAR(root().scaleX, c.scaleX, 1e-5);
        EXPECT_NEAR(arm(), c.arm, 1e-4);
        EXPECT_EQ(face(), c.face);
        EXPECT_EQ(faceOnTop(), c.faceOnTop);
    }
    EXPECT_FALSE(m_state.current(0)->mixingFrom);
}

TEST_F(AnimationMixingTest, PairTimesOverrideTheDefaultOneWay) {
    m_state.setDefaultMix(0.2f);
    m_state.setMix("left", "right", 0.5f);
    m_state.setMix("right", "left", 0);
    struct MixCase {
        const char* from;
        const char* to;
        float seconds;
    };
    const MixCase cases[] = {{"left", "right", 0.5f}, {"right", "left", 0}, {"walk", "right", 0.2f}};
    for (const MixCase& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        m_state.setAnimation(0, c.from, true);
        frames(1);
        EXPECT_FLOAT_EQ(m_state.setAnimation(0, c.to, true)->mixDuration, c.seconds);
    }
    EXPECT_FALSE(m_state.setMix("left", "nope", 1));
    EXPECT_EQ(m_log.lines(), std::vector<std::string>{"Animation not found: nope"});
}

// Without a mix time the new animation takes over at once, and what only the old one keyed is back in the
// setup pose, as it always was.
TEST_F(AnimationMixingTest, NoMixTimeSwitchesAtOnce) {
    m_state.setAnimation(0, "left", false);
    frames(3);
    m_state.setAnimation(0, "right", false);
    frames(1);
    EXPECT_FLOAT_EQ(root().x, 10);
    EXPECT_FLOAT_EQ(arm(), 10);
    EXPECT_EQ(face(), "smile");
    EXPECT_FALSE(m_state.current(0)->mixingFrom);
}

TEST_F(AnimationMixingTest, RotationMixesTheShorterWayRound) {
    m_state.setMix("spin", "counter", 0.5f);
    m_state.setAnimation(0, "spin", false);
    frames(1);
    m_state.setAnimation(0, "counter", false);
    frames(16);
    // From 170 to -170 through 180, not through 0.
    EXPECT_NEAR(std::remainder(arm(), 360.0f), 180, 1e-3);
}

// Set again halfway through, "left" crossfades from the pose the first crossfade had reached: no jump, and
// after its own crossfade it alone is left.
TEST_F(AnimationMixingTest, InterruptedCrossfadeGoesOnFromWhereItWas) {
    m_state.setDefaultMix(0.5f);
    m_state.setAnimation(0, "left", false);
    frames(1);
    m_state.setAnimation(0, "right", false);
    frames(16);
    const float x = root().x, scaleX = root().scaleX, rotation = arm();
    m_state.setAnimation(0, "left", false);
    frames(1);
    EXPECT_NEAR(root().x, x, 20.0f / 32 + 1e-4);
    EXPECT_NEAR(root().scaleX, scaleX, 1.0f / 32 + 1e-5);
    EXPECT_NEAR(arm(), rotation, 20.0f / 32 + 1e-4);
    frames(31);
    EXPECT_FLOAT_EQ(root().x, -10);
    EXPECT_FLOAT_EQ(root().scaleX, 1);
    EXPECT_FLOAT_EQ(arm(), 30);
    EXPECT_EQ(face(), "frown");
    EXPECT_FALSE(m_state.current(0)->mixingFrom);
}

// Queued with delay 0 behind a one-second animation, the crossfade ends as that one ends.
TEST_F(AnimationMixingTest, QueuedEntryCrossfadesIntoThePreviousEnd) {
    m_state.setMix("walk", "right", 0.25f);
    m_state.setAnimation(0, "walk", false);
    m_state.addAnimation(0, "right", false, 0);
    frames(48);
    EXPECT_EQ(m_state.current(0)->animation->name(), "right");
    EXPECT_TRUE(m_state.current(0)->mixingFrom);
    frames(16);
    EXPECT_FLOAT_EQ(root().x, 10);
    EXPECT_FALSE(m_state.current(0)->mixingFrom);
}

// On a higher track, what the old animation alone keyed goes back to what the track below poses.
TEST_F(AnimationMixingTest, OnAHigherTrackTheFadedKeysReturnToTheTrackBelow) {
    m_state.setAnimation(0, "right", false);
    m_state.setMix("left", "spin", 0.5f);
    m_state.setAnimation(1, "left", false);
    frames(1);
    EXPECT_FLOAT_EQ(root().x, -10);
    m_state.setAnimation(1, "spin", false);
    frames(16);
    EXPECT_NEAR(root().x, 0, 1e-4);
    frames(16);
    EXPECT_FLOAT_EQ(root().x, 10);
    EXPECT_FLOAT_EQ(arm(), 170);
}

}  // namespace
}  // namespace skeleton
