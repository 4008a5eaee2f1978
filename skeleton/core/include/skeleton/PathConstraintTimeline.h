#pragma once

#include <vector>

#include "skeleton/CurveTimeline.h"

namespace skeleton {

// A path constraint value that a timeline channel keys.
enum class PathProperty { Position, Spacing, MixRotate, MixX, MixY };

// Keys one path constraint's position, spacing or mixes, one property a channel.
class PathConstraintTimeline : public CurveTimeline {
public:
    PathConstraintTimeline(size_t constraint, std::vector<PathProperty> properties, Keyframes keyframes);

    void resetToSetup(Skeleton& skeleton) const override;

private:
    void applyValues(Skeleton& skeleton, std::span<const float> values) const override;

    size_t m_constraint;
    std::vector<PathProperty> m_properties;
};

}  // namespace skeleton
