#include "skeleton/PathConstraint.h"

#include "Degrees.h"
#include "skeleton/Bone.h"
#include "skeleton/PathAttachment.h"
#include "skeleton/Slot.h"

namespace skeleton {

namespace {

constexpr float kEpsilon = 1e-4f;

float worldLength(const Bone& bone) {
    return bone.data().length * bone.worldScaleX();
}

}  // namespace

void PathConstraint::apply(std::span<Bone> bones, std::span<const Slot> slots) {
    if (m_pose.mixRotate == 0 && m_pose.mixX == 0 && m_pose.mixY == 0)
        return;
    const Slot& slot = slots[m_data->slot];
    const auto* path = dynamic_cast<const PathAttachment*>(slot.attachment());
    if (!path)
        return;
    path->computeWorldVertices(bones, slot, m_controlPoints);
    const PathShape& shape = path->shape();
    const std::span<const float> lengths =
        shape.constantSpeed ? std::span<const float>() : std::span<const float>(shape.lengths);
    if (!m_path.set(m_controlPoints, shape.closed, lengths) || m_path.length() < kEpsilon)
        return;
    measureDistances(bones);
    m_samples.clear();
    for (float distance : m_distances)
        m_samples.push_back(m_path.at(distance));
    for (size_t index = 0; index < m_data->bones.size(); ++index)
        moveBone(bones[m_data->bones[index]], index);
}

void PathConstraint::measureDistances(std::span<const Bone> bones) {
    const std::vector<size_t>& constrained = m_data->bones;
    const size_t count =
        m_data->rotateMode == PathRotateMode::Tangent ? constrained.size() : constrained.size() + 1;
    float totalBoneLength = 0;  // of the bones that have a gap after them
    for (size_t index = 0; index + 1 < count; ++index)
        totalBoneLength += worldLength(bones[constrained[index]]);
    float distance = m_pose.position;
    if (m_data->positionMode == PathPositionMode::Percent)
        distance *= m_path.length();
    m_distances.clear();
    for (size_t index = 0; index < count; ++index) {
        m_distances.push_back(distance);
        if (index + 1 < count)
            distance += gapAfter(bones[constrained[index]], totalBoneLength);
    }
}

float PathConstraint::gapAfter(const Bone& bone, float totalBoneLength) const {
    const float spacing = m_pose.spacing;
    switch (m_data->spacingMode) {
        case PathSpacingMode::Length:
            return worldLength(bone) + spacing;
        case PathSpacingMode::Fixed:
            break;
        case PathSpacingMode::Percent:
            return spacing * m_path.length();
        case PathSpacingMode::Proportional:
            return totalBoneLength > 0 ? spacing * m_path.length() * worldLength(bone) / totalBoneLength : 0;
    }
    return spacing;
}

// Tangent turns the bone along the path where it sits; the chain modes toward where the next one sits
// (chain scale stretching it to reach there).
void PathConstraint::moveBone(Bone& bone, size_t index) const {
    const BezierPath::Sample& here = m_samples[index];
    Vec2 position = bone.worldPosition();
    position += {(here.position.x - position.x) * m_pose.mixX, (here.position.y - position.y) * m_pose.mixY};
    Vec2 xAxis{bone.a(), bone.c()};
    Vec2 yAxis{bone.b(), bone.d()};
    if (m_pose.mixRotate != 0) {
        float direction = here.tangent;
        if (m_data->rotateMode != PathRotateMode::Tangent) {
            const Vec2 chord = m_samples[index + 1].position - here.position;
            if (chord.length() > kEpsilon)
                direction = angleOf(chord);
            const float length = bone.data().length * xAxis.length();
            if (m_data->rotateMode == PathRotateMode::ChainScale && length > kEpsilon)
                xAxis = xAxis * ((chord.length() / length - 1) * m_pose.mixRotate + 1);
        }
        const float turn =
            wrapDegrees(direction + m_data->offsetRotation - angleOf(xAxis)) * m_pose.mixRotate;
        xAxis = rotated(xAxis, turn);
        yAxis = rotated(yAxis, turn);
    }
    bone.setWorldTransform(xAxis.x, yAxis.x, xAxis.y, yAxis.y, position);
}

}  // namespace skeleton
