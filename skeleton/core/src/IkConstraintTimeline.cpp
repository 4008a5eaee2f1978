#include "skeleton/IkConstraintTimeline.h"

#include <array>

#include "FrameSearch.h"
#include "skeleton/Skeleton.h"

namespace skeleton {

IkConstraintTimeline::IkConstraintTimeline(size_t constraint, Keyframes keyframes,
                                           std::vector<Switches> switches)
    : m_constraint(constraint), m_keyframes(std::move(keyframes)), m_switches(std::move(switches)) {}

void IkConstraintTimeline::apply(Skeleton& skeleton, float time, BeforeFirstKey before) const {
    std::array<float, 2> values{};
    const std::optional<size_t> frame = frameAt(m_switches, time, [](const Switches& s) { return s.time; });
    if (!frame || !m_keyframes.valuesAt(time, values)) {
        if (before == BeforeFirstKey::Setup)
            resetToSetup(skeleton);
        return;
    }
    IkPose& pose = skeleton.constraints().ik()[m_constraint].pose();
    const Switches& switches = m_switches[*frame];
    pose = {values[0], values[1], switches.bendDirection, switches.compress, switches.stretch};
}

void IkConstraintTimeline::resetToSetup(Skeleton& skeleton) const {
    skeleton.constraints().ik()[m_constraint].setToSetupPose();
}

}  // namespace skeleton
