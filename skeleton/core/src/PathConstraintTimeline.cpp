#include "skeleton/PathConstraintTimeline.h"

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
    : CurveTimeline(std::move(keyframes)), m_constraint(constraint), m_properties(std::move(properties)) {}

void PathConstraintTimeline::applyValues(Skeleton& skeleton, std::span<const float> values) const {
    PathPose& pose = skeleton.constraints().path()[m_constraint].pose();
    for (size_t channel = 0; channel < m_properties.size() && channel < values.size(); ++channel)
        pose.*field(m_properties[channel]) = values[channel];
}

void PathConstraintTimeline::resetToSetup(Skeleton& skeleton) const {
    PathConstraint& constraint = skeleton.constraints().path()[m_constraint];
    for (PathProperty property : m_properties)
        constraint.pose().*field(property) = constraint.data().setup.*field(property);
}

}  // namespace skeleton
