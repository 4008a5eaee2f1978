#pragma once

#include <vector>

#include "skeleton/CurveTimeline.h"

namespace skeleton {

// A path constraint value that a timeline channel keys.
enum class PathProperty { Position, Spacing, MixRotate, MixX, MixY };

// Keys one path constraint's position, spacing or mixes, one property a channel.
class PathConstraintTimeline final : public CurveTimeline {
public:
    PathConstraintTimeline(size_t constraint, std::vector<PathProperty> properties, Keyframes keyframes);

    void addProperties(std::vector<PropertyId>& out) const override;

private:
    void bind(Skeleton& skeleton, std::span<float*> values, std::span<float> setup) const override;

    size_t m_constraint;
    std::vector<PathProperty> m_properties;
};

}  // namespace skeleton
