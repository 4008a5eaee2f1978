#pragma once

#include <vector>

#include "skeleton/CurveTimeline.h"

namespace skeleton {

class Bone;

// A bone property that a timeline channel keys. Rotation, translation and shear add to the setup pose;
// scale multiplies it.
enum class BoneProperty { Rotation, X, Y, ScaleX, ScaleY, ShearX, ShearY };

// Keys one bone's properties, one a channel of its keyframes.
class BoneTimeline : public CurveTimeline {
public:
    BoneTimeline(size_t bone, std::vector<BoneProperty> properties, Keyframes keyframes);

    void resetToSetup(Skeleton& skeleton) const override;

private:
    void applyValues(Skeleton& skeleton, std::span<const float> values) const override;
    static void setProperty(Bone& bone, BoneProperty property, float keyed);

    size_t m_bone;
    std::vector<BoneProperty> m_properties;
};

}  // namespace skeleton
