#include "skeleton/PathConstraintTimeline.h"

#include <stdexcept>

#include "skeleton/Skeleton.h"

namespace skeleton {

namespace {

// In the order of PathProperty.
constexpr float PathPose::*kFields[] = {&PathPose::position, &PathPose::spacing, &PathPose::mixRotate,
                                        &PathPose::mixX, &PathPose::mixY};

float PathPose::*field(PathProperty property) {
    return kFields[static_cast<size_t>(property)];
}

}  // namespace

PathConstraintTimeline::PathConstraintTimeline(size_t constraint, std::vector<PathProperty> properties,
                                               Keyframes keyframes)
    : CurveTimeline(std::move(keyframes)), m_constraint(constraint), m_properties(std::move(properties)) {
    if (m_properties.size() != this->keyframes().channelCount())
        throw std::invalid_argument("one property a channel");
}

void PathConstraintTimeline::bind(Skeleton& skeleton, std::span<float*> values,
                                  std::span<float> setup) const {
    PathConstraint& constraint = skeleton.constraints().path()[m_constraint];
    for (size_t channel = 0; channel < values.size(); ++channel) {
        float PathPose::*keyed = field(m_properties[channel]);
        values[channel] = &(constraint.pose().*keyed);
        setup[channel] = constraint.data().setup.*keyed;
    }
}

void PathConstraintTimeline::addProperties(std::vector<PropertyId>& out) const {
    for (PathProperty property : m_properties)
        out.push_back({PropertyId::Kind::Path, static_cast<uint8_t>(property), m_constraint});
}

}  // namespace skeleton
