#include "skeleton/IkConstraintTimeline.h"

#include <array>

#include "FrameSearch.h"
#include "Mixed.h"
#include "skeleton/Skeleton.h"

namespace skeleton {

IkConstraintTimeline::IkConstraintTimeline(size_t constraint, Keyframes keyframes,
                                           std::vector<Switches> switches)
    : m_constraint(constraint), m_keyframes(std::move(keyframes)), m_switches(std::move(switches)) {}

void IkConstraintTimeline::apply(Skeleton& skeleton, float time, const TimelineMix& mix) const {
    IkConstraint& constraint = skeleton.constraints().ik()[m_constraint];
    const IkPose& setup = constraint.data().setup;
    IkPose& pose = constraint.pose();
    const IkPose base = mix.blend == MixBlend::Setup ? setup : pose;
    std::array<float, 2> values{};
    const std::optional<size_t> frame = frameAt(m_switches, time, [](const Switches& s) { return s.time; });
    IkPose keyed = setup;
    if (frame && m_keyframes.valuesAt(time, values)) {
        const Switches& switches = m_switches[*frame];
        keyed = {values[0], values[1], switches.bendDirection, switches.compress, switches.stretch};
    } else if (mix.blend == MixBlend::Replace) {
        return;
    }
    // The switches have no way between: an animation mixing out leaves them to the pose beneath.
    const bool keysSwitches = mix.direction == MixDirection::In;
    pose = {mixed(base.mix, keyed.mix, mix.alpha), mixed(base.softness, keyed.softness, mix.alpha),
            keysSwitches ? keyed.bendDirection : base.bendDirection,
            keysSwitches ? keyed.compress : base.compress, keysSwitches ? keyed.stretch : base.stretch};
}

void IkConstraintTimeline::resetToSetup(Skeleton& skeleton) const {
    skeleton.constraints().ik()[m_constraint].setToSetupPose();
}

void IkConstraintTimeline::addProperties(std::vector<PropertyId>& out) const {
    out.push_back({PropertyId::Kind::Ik, 0, m_constraint});
}

}  // namespace skeleton
