#pragma once

#include "skeleton/CurveTimeline.h"

namespace skeleton {

// Keys one transform constraint's mixes, six channels in the order of TransformMix.
class TransformConstraintTimeline final : public CurveTimeline {
public:
    TransformConstraintTimeline(size_t constraint, Keyframes keyframes);

    void addProperties(std::vector<PropertyId>& out) const override;

private:
    void bind(Skeleton& skeleton, std::span<float*> values, std::span<float> setup) const override;

    size_t m_constraint;
};

}  // namespace skeleton
