#include "skeleton/BoneTimeline.h"

#include <array>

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
    : m_bone(bone), m_properties(std::move(properties)), m_keyframes(std::move(keyframes)) {}

void BoneTimeline::apply(Skeleton& skeleton, float time) const {
    Bone& bone = skeleton.bones()[m_bone];
    std::array<float, 2> keyed{};
    if (!m_keyframes.valuesAt(time, keyed)) {
        resetToSetup(skeleton);
        return;
    }
    for (size_t channel = 0; channel < m_properties.size(); ++channel)
        setProperty(bone, m_properties[channel], keyed[channel]);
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
