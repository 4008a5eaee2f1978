#pragma once

#include <vector>

#include "skeleton/Keyframes.h"
#include "skeleton/Timeline.h"

namespace skeleton {

class Bone;

// A bone property that a timeline channel keys. Rotation, translation and shear add to the setup pose;
// scale multiplies it.
enum class BoneProperty { Rotation, X, Y, ScaleX, ScaleY, ShearX, ShearY };

// Keys one bone's properties, one a channel of its keyframes.
class BoneTimeline : public Timeline {
public:
    BoneTimeline(size_t bone, std::vector<BoneProperty> properties, Keyframes keyframes);

    void apply(Skeleton& skeleton, float time) const override;
    void resetToSetup(Skeleton& skeleton) const override;
    [[nodiscard]] float duration() const override { return m_keyframes.duration(); }
    [[nodiscard]] const Keyframes& keyframes() const { return m_keyframes; }

private:
    static void setProperty(Bone& bone, BoneProperty property, float keyed);

    size_t m_bone;
    std::vector<BoneProperty> m_properties;
    Keyframes m_keyframes;
};

}  // namespace skeleton
