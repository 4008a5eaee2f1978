#include "skeleton/BoneTimeline.h"

#include "skeleton/Bone.h"
#include "skeleton/Skeleton.h"

namespace skeleton {

namespace {

// In the order of BoneProperty.
constexpr float BoneLocal::*kFields[] = {&BoneLocal::rotation, &BoneLocal::x,      &BoneLocal::y,
                                         &BoneLocal::scaleX,   &BoneLocal::scaleY, &BoneLocal::shearX,
                                         &BoneLocal::shearY};

float BoneLocal::*field(BoneProperty property) {
    return kFields[static_cast<size_t>(property)];
}

}  // namespace

BoneTimeline::BoneTimeline(size_t bone, std::vector<BoneProperty> properties, Keyframes keyframes)
    : CurveTimeline(std::move(keyframes)), m_bone(bone), m_properties(std::move(properties)) {}

void BoneTimeline::applyValues(Skeleton& skeleton, std::span<const float> values) const {
    Bone& bone = skeleton.bones()[m_bone];
    for (size_t channel = 0; channel < m_properties.size() && channel < values.size(); ++channel)
        setProperty(bone, m_properties[channel], values[channel]);
}

void BoneTimeline::resetToSetup(Skeleton& skeleton) const {
    Bone& bone = skeleton.bones()[m_bone];
    for (BoneProperty property : m_properties)
        bone.local().*field(property) = bone.data().setup.*field(property);
}

void BoneTimeline::setProperty(Bone& bone, BoneProperty property, float keyed) {
    const float setup = bone.data().setup.*field(property);
    const bool scales = property == BoneProperty::ScaleX || property == BoneProperty::ScaleY;
    bone.local().*field(property) = scales ? setup * keyed : setup + keyed;
}

}  // namespace skeleton
