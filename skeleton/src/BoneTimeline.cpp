#include "skeleton/BoneTimeline.h"

#include "skeleton/Bone.h"
#include "skeleton/Skeleton.h"

namespace skeleton {

namespace {

// BoneLocal or const BoneLocal.
template <typename Local>
auto& field(Local& local, BoneProperty property) {
    switch (property) {
        case BoneProperty::Rotation: return local.rotation;
        case BoneProperty::X: return local.x;
        case BoneProperty::Y: return local.y;
        case BoneProperty::ScaleX: return local.scaleX;
        case BoneProperty::ScaleY: return local.scaleY;
        case BoneProperty::ShearX: return local.shearX;
        case BoneProperty::ShearY: return local.shearY;
    }
    return local.rotation;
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
        field(bone.local(), property) = field(bone.data().setup, property);
}

void BoneTimeline::setProperty(Bone& bone, BoneProperty property, float keyed) {
    const float setup = field(bone.data().setup, property);
    const bool scales = property == BoneProperty::ScaleX || property == BoneProperty::ScaleY;
    field(bone.local(), property) = scales ? setup * keyed : setup + keyed;
}

}  // namespace skeleton
