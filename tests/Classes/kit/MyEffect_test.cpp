#include "kit/MyEffect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "KitTest.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Node.h"

namespace {

struct JellyCase {
    std::string name;
    std::function<void(engine::Node*)> effect;
    // Counts one frame more than the total time at 60 frames a second, because the first frame
    // only starts the action's clock: 0.5 s is 30 + 1 = 31.
    int frames;  // until it ends
    float restX;
    float restY;
    float peakX;  // the largest scale on each axis on the way
    float peakY;
    float peakTolerance;
    float peakHeight;  // above the start
};

const JellyCase kJellyCases[] = {
    {"Simple", [](engine::Node* n) { MyEffect::SimpleJelly(n, 0.1f, 0.1f); }, 31, 1, 1, 1.2f, 1.2f, 1e-6f, 0},
    {"Shaking", [](engine::Node* n) { MyEffect::ShakingJelly(n, 0.1f, 0.1f); }, 31, 1, 1, 1.2f, 1.2f, 1e-6f,
     0},
    // Back-out goes about 10 % of the way past its end: 0.4 + 0.6 * 1.0998.
    {"Smart", [](engine::Node* n) { MyEffect::SmartJelly(n, 0.3f, 0.1f); }, 25, 1, 1, 1, 1.06f, 0.005f, 0},
    {"Bouncing", [](engine::Node* n) { MyEffect::BouncingJelly(n, 0.1f, 0.2f); }, 37, 0.8f, 0.8f, 1.2f, 1,
     1e-6f, 25},
};

class MyEffectTest : public kit::testing::KitTest, public ::testing::WithParamInterface<JellyCase> {
protected:
    MyEffectTest() {
        m_sprite->setScale(0.5f);
        m_sprite->setPosition(200, 100);
    }

    // Initialised before the constructor body runs, so the body can already set its scale and
    // place.
    engine::Node* m_sprite = add(engine::Node::create());
};

// From any scale the wobble ends at its resting scale and place, after its total time and not before.
TEST_P(MyEffectTest, EndsAtItsRestingScaleAfterItsTotalTime) {
    const JellyCase& c = GetParam();
    c.effect(m_sprite);
    float peakX = 0;
    float peakY = 0;
    float peakHeight = 0;
    for (int i = 0; i < c.frames; ++i) {
        // Checked before each step, so an effect that ends a frame early fails here, and one that
        // ends late fails the zero count after the loop.
        EXPECT_EQ(m_sprite->numberOfRunningActions(), 1u) << "frame " << i;
        stepFrames(1);
        // Sampled after each frame, so the starting scale of 0.5 is not counted as a peak.
        peakX = std::max(peakX, m_sprite->scaleX());
        peakY = std::max(peakY, m_sprite->scaleY());
        peakHeight = std::max(peakHeight, m_sprite->position().y - 100);
    }
    EXPECT_EQ(m_sprite->numberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(m_sprite->scaleX(), c.restX);
    EXPECT_FLOAT_EQ(m_sprite->scaleY(), c.restY);
    EXPECT_EQ(m_sprite->position(), (engine::Vec2{200, 100}));
    EXPECT_FLOAT_EQ(peakX, c.peakX);
    EXPECT_NEAR(peakY, c.peakY, c.peakTolerance);
    EXPECT_NEAR(peakHeight, c.peakHeight, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Effects, MyEffectTest, ::testing::ValuesIn(kJellyCases),
                         [](const ::testing::TestParamInfo<JellyCase>& info) { return info.param.name; });

using SimpleJellyTest = kit::testing::KitTest;

// One axis stretched at a time: the steps end at (1.2, 1), (1, 1.2), (1.2, 1), (1, 1.2), (1, 1).
TEST_F(SimpleJellyTest, StretchesOneAxisAtATime) {
    engine::Node* sprite = add(engine::Node::create());
    MyEffect::SimpleJelly(sprite, 0.1f, 0.1f);
    const float ends[][2] = {{1.2f, 1}, {1, 1.2f}, {1.2f, 1}, {1, 1.2f}, {1, 1}};
    // Uses up the starting frame, so that each later block of 6 frames (0.1 s) lands exactly on
    // the end of a step.
    stepFrames(1);
    for (const auto& end : ends) {
        stepFrames(6);
        EXPECT_FLOAT_EQ(sprite->scaleX(), end[0]);
        EXPECT_FLOAT_EQ(sprite->scaleY(), end[1]);
    }
}

TEST_F(SimpleJellyTest, TwoWobblesOverEachOtherRestAlike) {
    engine::Node* sprite = add(engine::Node::create());
    MyEffect::SimpleJelly(sprite, 0.1f, 0.1f);
    stepFrames(4);
    MyEffect::SimpleJelly(sprite, 0.1f, 0.1f);
    EXPECT_EQ(sprite->numberOfRunningActions(), 2u);
    // Each run needs 31 frames and the first has had 4, so they end 27 and 31 frames from here,
    // both within the 40.
    stepFrames(40);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(sprite->scaleX(), 1);
    EXPECT_FLOAT_EQ(sprite->scaleY(), 1);
}

TEST_F(SimpleJellyTest, ANullSpriteIsIgnored) {
    for (const JellyCase& c : kJellyCases)
        c.effect(nullptr);
    stepFrames(1);
    EXPECT_FALSE(m_engine.actions().hasEntries());
}

}  // namespace
