#include "kit/HintAnimation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "KitTest.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Sprite.h"

namespace {

// Where hiding puts a hand. It differs from the spot where hands wait before first use, so the
// tests can tell the two states apart.
const engine::Vec2 kParkingSpot{10000, 100000};

class HintAnimationTest : public kit::testing::KitTest {
protected:
    HintAnimationTest() {
        // The image has to exist before the layer is created, because both hands are made from it.
        writeImage("OldHand.png", 40, 60);
        m_hint = add(HintAnimation::create());
    }

    // The hands are the layer's only children, the pointing one added first.
    [[nodiscard]] engine::Sprite& pointingHand() const { return hand(0); }
    [[nodiscard]] engine::Sprite& pressingHand() const { return hand(1); }
    // Steps to frame (counted from the test's start) and reports what the hand is then.
    void expectAt(uint64_t at, const engine::Sprite& hand, engine::Vec2 position, uint8_t opacity,
                  bool visible = true) {
        // Steps only the difference, and none if the frame is already reached. A frame in the past
        // would make the unsigned subtraction wrap.
        stepFrames(static_cast<int>(at - frame()));
        SCOPED_TRACE("frame " + std::to_string(at));
        EXPECT_NEAR(hand.position().x, position.x, 1e-3);
        EXPECT_NEAR(hand.position().y, position.y, 1e-3);
        EXPECT_EQ(hand.opacity(), opacity);
        EXPECT_EQ(hand.isVisible(), visible);
    }

    // Not owned here: the scene holds the layer as its child.
    HintAnimation* m_hint = nullptr;

private:
    [[nodiscard]] engine::Sprite& hand(size_t index) const {
        return *dynamic_cast<engine::Sprite*>(m_hint->children().at(index));
    }
};

TEST_F(HintAnimationTest, HandsWaitTransparentFarAway) {
    ASSERT_EQ(m_hint->children().size(), 2u);
    for (const engine::Sprite* hand : {&pointingHand(), &pressingHand()}) {
        EXPECT_EQ(hand->file(), "OldHand.png");
        EXPECT_EQ(hand->position(), (engine::Vec2{1000000, 1000000}));
        EXPECT_EQ(hand->opacity(), 0);
    }
    EXPECT_FLOAT_EQ(pointingHand().scale(), 0.5f);
    EXPECT_FLOAT_EQ(pressingHand().scale(), 1);
    EXPECT_TRUE(m_hint->isTouchEnabled());
}

TEST_F(HintAnimationTest, HideHintParksTheBlinkAndANewBlinkStartsAfresh) {
    m_hint->BlinkHint({100, 200});
    stepFrames(20);
    // Frame 20 falls inside the 30-frame fade-in, so hiding has to stop a running action. One left
    // alive would raise the opacity again by frame 100.
    m_hint->HideHint();
    expectAt(20, pointingHand(), kParkingSpot, 0);
    expectAt(100, pointingHand(), kParkingSpot, 0);
    EXPECT_EQ(pointingHand().numberOfRunningActions(), 0u);

    // Fade in 0.5 s, hold 0.5 s, fade out 0.3 s, wait 0.2 s: a 90-frame cycle from the first step.
    const engine::Vec2 q{300, 400};
    // Called at frame 100, so frame 101 is time zero. The fade-in ends at 131, the hold at 161,
    // the fade-out at 179 and the wait at 191, and the next fade-in ends at 221, 90 frames after
    // the first.
    m_hint->BlinkHint(q);
    expectAt(131, pointingHand(), q, 255);
    expectAt(161, pointingHand(), q, 255);
    expectAt(179, pointingHand(), q, 0);
    expectAt(191, pointingHand(), q, 0);
    expectAt(221, pointingHand(), q, 255);
    EXPECT_FLOAT_EQ(pointingHand().scale(), 0.5f);
}

TEST_F(HintAnimationTest, OneWayHintWaitsThenSlidesFromTheShiftedStart) {
    // The one-way hint shifts both ends 50 to the right, so the hand slides from x 220 to x 524.
    const engine::Vec2 start{170 + 50, 180};
    const engine::Vec2 end{474 + 50, 405};
    m_hint->OneWayHintAnimation(1, 170, 180, 474, 405, 3, 1);
    expectAt(0, pointingHand(), start, 0);
    expectAt(60, pointingHand(), start, 0);
    // Passes of 72 frames from frame 61: a 60-frame slide, then 12 hidden frames back at the start.
    for (uint64_t pass = 0; pass < 3; ++pass) {
        const uint64_t first = 61 + 72 * pass;
        expectAt(first, pointingHand(), start, 255);
        expectAt(first + 30, pointingHand(), (start + end) / 2, 255);
        expectAt(first + 59, pointingHand(), start + (end - start) * (59.0f / 60), 255);
        expectAt(first + 60, pointingHand(), start, 255, false);
        expectAt(first + 71, pointingHand(), start, 255, false);
    }
    // Three passes of 72 frames from frame 61 end at 277. The hand then stays visible at the start
    // and does not vanish.
    expectAt(277, pointingHand(), start, 255);
    expectAt(400, pointingHand(), start, 255);
    EXPECT_EQ(pointingHand().numberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(pointingHand().scale(), 0.5f);
}

TEST_F(HintAnimationTest, TwoWayHintGoesThereAndBack) {
    const engine::Vec2 start{100, 100};
    const engine::Vec2 end{200, 300};
    // Unlike the one-way hint, the points are used unshifted. After 30 frames of delay come two
    // round trips of four 60-frame legs, from frame 31 to 271.
    m_hint->TwoWayHintAnimation(0.5f, start.x, start.y, end.x, end.y, 2, 1);
    expectAt(30, pointingHand(), start, 0);
    expectAt(31, pointingHand(), start, 255);
    expectAt(91, pointingHand(), end, 255);
    expectAt(151, pointingHand(), start, 255);
    expectAt(211, pointingHand(), end, 255);
    expectAt(271, pointingHand(), start, 255);
    EXPECT_EQ(pointingHand().numberOfRunningActions(), 0u);
}

// A delayed blink starts from scale 0 and ends at 1, not at the 0.5 the hand was created with.
// Hiding, sliding and an undelayed blink do not bring 0.5 back.
TEST_F(HintAnimationTest, ADelayedBlinkGrowsTheHandToScreenScaleForGood) {
    m_hint->BlinkHint({10, 20}, 0.5f);
    stepFrames(30);
    EXPECT_FLOAT_EQ(pointingHand().scale(), 0);
    stepFrames(1);
    EXPECT_FLOAT_EQ(pointingHand().scaleX(), 1);
    EXPECT_FLOAT_EQ(pointingHand().scaleY(), 1);
    m_hint->HideHint();
    m_hint->OneWayHintAnimation(0, 0, 0, 10, 10, 1, 1);
    m_hint->BlinkHint({30, 40});
    stepFrames(100);
    EXPECT_FLOAT_EQ(pointingHand().scale(), 1);
}

TEST_F(HintAnimationTest, RoundHintShowsThePressingHandAndPulsesIt) {
    m_hint->BlinkHint({10, 20});
    const engine::Vec2 p{500, 300};
    // The pointing hand is already blinking, so the checks at the end can show that HideRoundHint
    // leaves it alone.
    m_hint->RoundHint(p, 0);
    EXPECT_EQ(pressingHand().localZOrder(), 100000);
    expectAt(2, pressingHand(), p, 255);
    EXPECT_FLOAT_EQ(pressingHand().scale(), 0.8f);
    // The extremes are sampled 31 frames apart, at frames 33, 64 and 95. The last one is compared
    // more loosely.
    stepFrames(31);
    EXPECT_FLOAT_EQ(pressingHand().scale(), 0.3f);
    stepFrames(31);
    EXPECT_FLOAT_EQ(pressingHand().scale(), 0.8f);
    stepFrames(31);
    EXPECT_NEAR(pressingHand().scale(), 0.3f, 0.02f);

    m_hint->HideRoundHint();
    expectAt(frame() + 1, pressingHand(), kParkingSpot, 0);
    EXPECT_EQ(pressingHand().numberOfRunningActions(), 0u);
    EXPECT_EQ(pointingHand().position(), (engine::Vec2{10, 20}));
    EXPECT_EQ(pointingHand().numberOfRunningActions(), 1u);
}

TEST_F(HintAnimationTest, ADelayedRoundHintStaysTransparentUntilItShows) {
    m_hint->RoundHint({1, 2}, 0.5f);
    // The pressing hand appears at frame 32, one frame later than the pointing hand does after the
    // same delay.
    expectAt(31, pressingHand(), {1, 2}, 0);
    EXPECT_FLOAT_EQ(pressingHand().scale(), 0);
    expectAt(32, pressingHand(), {1, 2}, 255);
    EXPECT_FLOAT_EQ(pressingHand().scale(), 0.8f);
}

struct ScaleSample {
    int frames;  // after the call
    float scaleX;
    float scaleY;
};

// One helper under test. Its samples must be in rising order, because the test steps only the
// difference between neighbours.
struct HelperCase {
    std::string name;
    std::function<void(HintAnimation&, engine::Ref*)> call;
    std::vector<ScaleSample> samples;
    bool keepsRunning;
};

// The first step is time zero, so the pulse turns every 18 frames, at 19, 37 and 55, and goes on.
// The squash moves in three 6-frame stages, at 7, 13 and 19, and then ends.
const HelperCase kHelperCases[] = {
    {"Pulse",
     [](HintAnimation& hint, engine::Ref* node) { hint.setScalingEffect(node); },
     {{0, 1, 1}, {19, 1.1f, 1.1f}, {37, 1, 1}, {55, 1.1f, 1.1f}},
     true},
    {"Squash",
     [](HintAnimation& hint, engine::Ref* node) { hint.ToolPut(node); },
     {{0, 1, 1}, {7, 1.1f, 0.9f}, {13, 0.9f, 1.1f}, {19, 1, 1}},
     false},
};

class HintHelperTest : public HintAnimationTest, public ::testing::WithParamInterface<HelperCase> {};

TEST_P(HintHelperTest, ReplacesTheNodesActionsAndScalesFromScreenScale) {
    const HelperCase& c = GetParam();
    engine::Sprite* button = add(engine::Sprite::create("OldHand.png"));
    // A scale other than 1, so the sample at 0 frames shows that the helper resets the scale at
    // once instead of scaling from 0.3.
    button->setScale(0.3f);
    button->runAction(engine::Animate::create(engine::Animation::create({"OldHand.png"}, 10)));
    c.call(*m_hint, button);
    int stepped = 0;
    for (const ScaleSample& sample : c.samples) {
        stepFrames(sample.frames - stepped);
        stepped = sample.frames;
        SCOPED_TRACE(sample.frames);
        EXPECT_FLOAT_EQ(button->scaleX(), sample.scaleX);
        EXPECT_FLOAT_EQ(button->scaleY(), sample.scaleY);
    }
    // If the Animate started above had survived, it would be counted here too.
    EXPECT_EQ(button->numberOfRunningActions(), c.keepsRunning ? 1u : 0u);

    // The pulse is at 1.1 after its last sample, so stopping has to restore the scale as well as
    // remove the action.
    m_hint->StopScalingEffect(button);
    EXPECT_EQ(button->numberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(button->scaleX(), 1);
    EXPECT_FLOAT_EQ(button->scaleY(), 1);
}

INSTANTIATE_TEST_SUITE_P(Helpers, HintHelperTest, ::testing::ValuesIn(kHelperCases),
                         [](const ::testing::TestParamInfo<HelperCase>& info) { return info.param.name; });

TEST_F(HintAnimationTest, HelpersIgnoreWhatIsNotANode) {
    engine::Ref* notANode = engine::Animation::create();
    for (engine::Ref* target : {notANode, static_cast<engine::Ref*>(nullptr)}) {
        m_hint->setScalingEffect(target);
        m_hint->ToolPut(target);
        m_hint->StopScalingEffect(target);
    }
    stepFrames(1);
    EXPECT_FALSE(m_engine.actions().hasEntries());
    EXPECT_EQ(pointingHand().position(), (engine::Vec2{1000000, 1000000}));
    EXPECT_EQ(pressingHand().position(), (engine::Vec2{1000000, 1000000}));
}

}  // namespace
