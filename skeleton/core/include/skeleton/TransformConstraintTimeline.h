#pragma once

#include "skeleton/CurveTimeline.h"

namespace skeleton {

// Keys one transform constraint's mixes, six channels in the order of TransformMix.
class TransformConstraintTimeline : public CurveTimeline {
public:
    TransformConstraintTimeline(size_t constraint, Keyframes keyframes);

    void resetToSetup(Skeleton& skeleton) const override;

private:
    void applyValues(Skeleton& skeleton, std::span<const float> values) const override;

    size_t m_constraint;
};

}  // namespace skeleton
