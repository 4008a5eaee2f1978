#include "skeleton/TransformConstraintTimeline.h"

#include <stdexcept>

#include "skeleton/Skeleton.h"

namespace skeleton {

TransformConstraintTimeline::TransformConstraintTimeline(size_t constraint, Keyframes keyframes)
    : CurveTimeline(std::move(keyframes)), m_constraint(constraint) {
    if (this->keyframes().channelCount() != 6)
        throw std::invalid_argument("a transform constraint has six mixes");
}

void TransformConstraintTimeline::applyValues(Skeleton& skeleton, std::span<const float> values) const {
    skeleton.constraints().transform()[m_constraint].mix() = {values[0], values[1], values[2],
                                                              values[3], values[4], values[5]};
}

void TransformConstraintTimeline::resetToSetup(Skeleton& skeleton) const {
    skeleton.constraints().transform()[m_constraint].setToSetupPose();
}

}  // namespace skeleton
