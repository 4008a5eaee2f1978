#pragma once

#include <vector>

#include "skeleton/BezierPath.h"
#include "skeleton/Constraint.h"
#include "skeleton/PathConstraintData.h"
#include "skeleton/Vec2.h"

namespace skeleton {

class Bone;

// Places its bones along the path its slot shows; does nothing while the slot shows no path. Looks at
// its data, which the skeleton data owns.
class PathConstraint : public Constraint {
public:
    explicit PathConstraint(const PathConstraintData& data) : m_data(&data), m_pose(data.setup) {}

    [[nodiscard]] const PathConstraintData& data() const override { return *m_data; }
    [[nodiscard]] PathPose& pose() { return m_pose; }
    [[nodiscard]] const PathPose& pose() const { return m_pose; }
    void apply(std::span<Bone> bones, std::span<const Slot> slots) override;
    void setToSetupPose() override { m_pose = m_data->setup; }

private:
    // The distance along the path of each bone, and for the chain modes of the last bone's tip.
    void measureDistances(std::span<const Bone> bones);
    [[nodiscard]] float gapAfter(const Bone& bone, float totalBoneLength) const;
    void moveBone(Bone& bone, size_t index) const;

    const PathConstraintData* m_data;
    PathPose m_pose;
    // Reused from frame to frame.
    BezierPath m_path;
    std::vector<Vec2> m_controlPoints;
    std::vector<float> m_distances;
    std::vector<BezierPath::Sample> m_samples;
};

}  // namespace skeleton
