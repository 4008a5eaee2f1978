#pragma once

#include <vector>

#include "skeleton/CurveTimeline.h"

namespace skeleton {

// A bone property that a timeline channel keys. Rotation, translation and shear add to the setup pose;
// scale multiplies it.
enum class BoneProperty { Rotation, X, Y, ScaleX, ScaleY, ShearX, ShearY };

// Keys one bone's properties, one a channel of its keyframes.
class BoneTimeline final : public CurveTimeline {
public:
    BoneTimeline(size_t bone, std::vector<BoneProperty> properties, Keyframes keyframes);

    void addProperties(std::vector<PropertyId>& out) const override;

private:
    void bind(Skeleton& skeleton, std::span<float*> values, std::span<float> setup) const override;

    size_t m_bone;
    std::vector<BoneProperty> m_properties;
};

}  // namespace skeleton
