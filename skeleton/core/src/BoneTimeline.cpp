#include "skeleton/BoneTimeline.h"

#include <stdexcept>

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
    : CurveTimeline(std::move(keyframes)), m_bone(bone), m_properties(std::move(properties)) {
    if (m_properties.size() != this->keyframes().channelCount())
        throw std::invalid_argument("one property a channel");
    for (size_t channel = 0; channel < m_properties.size(); ++channel) {
        const BoneProperty property = m_properties[channel];
        if (property == BoneProperty::Rotation)
            setKeyed(channel, Keyed::AngleFromSetup);
        else if (property == BoneProperty::ScaleX || property == BoneProperty::ScaleY)
            setKeyed(channel, Keyed::FactorOfSetup);
        else
            setKeyed(channel, Keyed::OffsetFromSetup);
    }
}

void BoneTimeline::bind(Skeleton& skeleton, std::span<float*> values, std::span<float> setup) const {
    Bone& bone = skeleton.bones()[m_bone];
    for (size_t channel = 0; channel < values.size(); ++channel) {
        float BoneLocal::*keyed = field(m_properties[channel]);
        values[channel] = &(bone.local().*keyed);
        setup[channel] = bone.data().setup.*keyed;
    }
}

void BoneTimeline::addProperties(std::vector<PropertyId>& out) const {
    for (BoneProperty property : m_properties)
        out.push_back({PropertyId::Kind::Bone, static_cast<uint8_t>(property), m_bone});
}

}  // namespace skeleton
