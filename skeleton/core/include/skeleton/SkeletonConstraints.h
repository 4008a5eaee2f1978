#pragma once

#include <span>
#include <vector>

#include "skeleton/IkConstraint.h"
#include "skeleton/PathConstraint.h"
#include "skeleton/TransformConstraint.h"

namespace skeleton {

class SkeletonData;

// The constraints of a posed skeleton, one for each of its data's in the same order, applied in the
// order the file gives. Looks at the data, which must outlive it.
class SkeletonConstraints {
public:
    explicit SkeletonConstraints(const SkeletonData& data);
    SkeletonConstraints(const SkeletonConstraints&) = delete;
    SkeletonConstraints& operator=(const SkeletonConstraints&) = delete;

    [[nodiscard]] std::vector<IkConstraint>& ik() { return m_ik; }
    [[nodiscard]] std::vector<TransformConstraint>& transform() { return m_transform; }
    [[nodiscard]] std::vector<PathConstraint>& path() { return m_path; }
    void setToSetupPose();
    // The bones have their world transforms from their local poses. Each constraint in turn changes
    // those of its bones, and their descendants are worked out again from their own local poses, so a
    // later constraint that moves a bone's ancestor undoes what an earlier one did to the bone.
    void apply(std::span<Bone> bones, std::span<const Slot> slots);

private:
    struct Step {
        Constraint* constraint;
        std::vector<size_t> descendants;  // of its bones, parents first, not counting its own bones
    };

    std::vector<IkConstraint> m_ik;
    std::vector<TransformConstraint> m_transform;
    std::vector<PathConstraint> m_path;
    std::vector<Step> m_steps;
};

}  // namespace skeleton
