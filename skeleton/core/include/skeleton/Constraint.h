#pragma once

#include <span>
#include <vector>

#include "skeleton/ConstraintData.h"

namespace skeleton {

class Bone;
class Slot;

// A constraint of a posed skeleton: once the bones have their world transforms, it changes those of the
// bones it constrains. The skeleton updates their descendants afterwards.
class Constraint {
public:
    virtual ~Constraint() = default;

    [[nodiscard]] virtual const ConstraintData& data() const = 0;
    // bones and slots: the skeleton's.
    virtual void apply(std::span<Bone> bones, std::span<const Slot> slots) = 0;
    // Back to the values the file gives, which its timelines key.
    virtual void setToSetupPose() = 0;
};

}  // namespace skeleton
