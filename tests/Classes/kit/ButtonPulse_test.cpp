#include "kit/ButtonPulse.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "KitTest.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

namespace {

struct ScaleAt {
    int frame;  // counted from the frame before the action's first step
    float scale;
};

struct PulseCase {
    std::string name;
    std::function<engine::Action*()> make;
    std::vector<ScaleAt> samples;
    bool forever;
};

// A 0.2 s leg is 12 frames; the easing of the press overshoots on its way back.
const PulseCase kPulseCases[] = {
    {"Forever",
     [] { return ButtonPulse::forever(0.2f); },
     {{13, 0.9f}, {25, 1}, {37, 0.9f}, {1201, 1}},
     true},
    {"SwellTwiceEvery",
     [] { return ButtonPulse::swellTwiceEvery(1.0f); },
     {{60, 1}, {73, 1.1f}, {85, 1}, {97, 1.1f}, {109, 1}, {169, 1}, {181, 1.1f}},
     true},
    {"Press", [] { return ButtonPulse::press(); }, {{121, 1}}, false},
};

class ButtonPulseTest : public kit::testing::KitTest, public ::testing::WithParamInterface<PulseCase> {};

TEST_P(ButtonPulseTest, ScalesAboutTheRestingScaleAndEndsThereUnlessItRunsForever) {
    const PulseCase& c = GetParam();
    engine::Node* button = add(engine::Node::create());
    button->runAction(c.make());
    int stepped = 0;
    for (const ScaleAt& sample : c.samples) {
        stepFrames(sample.frame - stepped);
        stepped = sample.frame;
        SCOPED_TRACE("frame " + std::to_string(sample.frame));
        EXPECT_FLOAT_EQ(button->scaleX(), sample.scale);
        EXPECT_FLOAT_EQ(button->scaleY(), sample.scale);
    }
    EXPECT_EQ(button->numberOfRunningActions(), c.forever ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Pulses, ButtonPulseTest, ::testing::ValuesIn(kPulseCases),
                         [](const ::testing::TestParamInfo<PulseCase>& info) { return info.param.name; });

}  // namespace
