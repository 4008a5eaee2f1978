#include "skeleton/TransformConstraintTimeline.h"

#include <stdexcept>

#include "skeleton/Skeleton.h"

namespace skeleton {

namespace {

// In the order of the channels.
constexpr float TransformMix::*kMixes[] = {&TransformMix::rotate, &TransformMix::x,
                                           &TransformMix::y,      &TransformMix::scaleX,
                                           &TransformMix::scaleY, &TransformMix::shearY};

}  // namespace

TransformConstraintTimeline::TransformConstraintTimeline(size_t constraint, Keyframes keyframes)
    : CurveTimeline(std::move(keyframes)), m_constraint(constraint) {
    if (this->keyframes().channelCount() != 6)
        throw std::invalid_argument("a transform constraint has six mixes");
}

void TransformConstraintTimeline::bind(Skeleton& skeleton, std::span<float*> values,
                                       std::span<float> setup) const {
    TransformConstraint& constraint = skeleton.constraints().transform()[m_constraint];
    for (size_t channel = 0; channel < values.size(); ++channel) {
        values[channel] = &(constraint.mix().*kMixes[channel]);
        setup[channel] = constraint.data().mix.*kMixes[channel];
    }
}

void TransformConstraintTimeline::addProperties(std::vector<PropertyId>& out) const {
    out.push_back({PropertyId::Kind::Transform, 0, m_constraint});
}

}  // namespace skeleton
