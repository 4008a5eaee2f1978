#pragma once

#include "skeleton/Constraint.h"
#include "skeleton/IkConstraintData.h"
#include "skeleton/Vec2.h"

namespace skeleton {

class Bone;

// Turns its bone, or its parent and child, toward the target bone's place. Looks at its data, which the
// skeleton data owns.
class IkConstraint : public Constraint {
public:
    explicit IkConstraint(const IkConstraintData& data) : m_data(&data), m_pose(data.setup) {}

    [[nodiscard]] const IkConstraintData& data() const override { return *m_data; }
    [[nodiscard]] IkPose& pose() { return m_pose; }
    [[nodiscard]] const IkPose& pose() const { return m_pose; }
    void apply(std::span<Bone> bones, std::span<const Slot> slots) override;
    void setToSetupPose() override { m_pose = m_data->setup; }

private:
    void applyOne(Bone& bone, Vec2 target) const;
    void applyTwo(Bone& parent, Bone& child, Vec2 target) const;

    const IkConstraintData* m_data;
    IkPose m_pose;
};

}  // namespace skeleton
