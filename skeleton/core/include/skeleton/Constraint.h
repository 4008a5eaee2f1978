#pragma once

#include <vector>

#include "skeleton/ConstraintData.h"

namespace skeleton {

class Skeleton;

// A constraint of a posed skeleton: once the bones have their world transforms, it changes those of the
// bones it constrains. The skeleton updates their descendants afterwards.
class Constraint {
public:
    virtual ~Constraint() = default;

    [[nodiscard]] virtual const ConstraintData& data() const = 0;
    virtual void apply(Skeleton& skeleton) = 0;
    // Back to the values the file gives, which its timelines key.
    virtual void setToSetupPose() = 0;
};

}  // namespace skeleton
