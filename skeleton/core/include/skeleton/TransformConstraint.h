#pragma once

#include "skeleton/Constraint.h"
#include "skeleton/TransformConstraintData.h"

namespace skeleton {

class Bone;

// Makes its bones follow the target bone's transform. Looks at its data, which the skeleton data owns.
class TransformConstraint : public Constraint {
public:
    explicit TransformConstraint(const TransformConstraintData& data) : m_data(&data), m_mix(data.mix) {}

    [[nodiscard]] const TransformConstraintData& data() const override { return *m_data; }
    [[nodiscard]] TransformMix& mix() { return m_mix; }
    [[nodiscard]] const TransformMix& mix() const { return m_mix; }
    void apply(std::span<Bone> bones, std::span<const Slot> slots) override;
    void setToSetupPose() override { m_mix = m_data->mix; }

private:
    void applyWorld(Bone& bone, const Bone& target) const;
    void applyLocal(Bone& bone, const Bone& target) const;

    const TransformConstraintData* m_data;
    TransformMix m_mix;
};

}  // namespace skeleton
