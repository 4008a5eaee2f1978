#include "skeleton/IkConstraint.h"

#include <algorithm>
#include <cmath>

#include "Degrees.h"
#include "skeleton/Bone.h"

namespace skeleton {

namespace {

constexpr float kEpsilon = 1e-4f;

// A skeleton-space point in the frame the bone's local rotation turns in: its parent's space, or
// skeleton space for a bone that does not inherit rotation. A bone that inherits rotation but not scale
// sees only its parent's turn.
Vec2 rotationFrame(const Bone& bone, Vec2 point) {
    const Bone* parent = bone.parent();
    if (!parent)
        return point;
    switch (bone.data().transformMode) {
        case TransformMode::Normal:
            return parent->worldToLocal(point);
        case TransformMode::NoScale:
        case TransformMode::NoScaleOrReflection:
            return rotated(point - parent->worldPosition(), -parent->worldRotation());
        case TransformMode::OnlyTranslation:
        case TransformMode::NoRotationOrReflection:
            break;
    }
    return point;
}

// From the bone's origin to point, in its rotation frame.
Vec2 toward(const Bone& bone, Vec2 point) {
    return rotationFrame(bone, point) - rotationFrame(bone, bone.worldPosition());
}

// The rotation that points the bone's length along direction (in its rotation frame).
float aimedRotation(const BoneLocal& pose, Vec2 direction) {
    const float rotation = angleOf(direction) - pose.shearX;
    return pose.scaleX < 0 ? rotation + 180 : rotation;
}

float mixed(float from, float to, float mix) {
    return from + wrapDegrees(to - from) * mix;
}

// The distance two bones reach for: the target's, until it comes within softness of their full reach;
// from there they ease out, straightening only once the target is softness beyond it.
float softened(float distance, float reach, float softness) {
    const float start = reach - softness;
    const float past = distance - start;
    if (softness <= 0 || past <= 0)
        return distance;
    if (past >= 2 * softness)
        return reach;
    return start + past - past * past / (4 * softness);
}

}  // namespace

void IkConstraint::apply(std::span<Bone> bones, std::span<const Slot> /*slots*/) {
    if (m_pose.mix == 0)
        return;
    const Vec2 target = bones[m_data->target].worldPosition();
    if (m_data->bones.size() == 1) {
        applyOne(bones[m_data->bones[0]], target);
    } else {
        applyTwo(bones[m_data->bones[0]], bones[m_data->bones[1]], target);
    }
}

void IkConstraint::applyOne(Bone& bone, Vec2 target) const {
    BoneLocal pose = bone.applied();
    const Vec2 direction = toward(bone, target);
    pose.rotation = mixed(pose.rotation, aimedRotation(pose, direction), m_pose.mix);
    const float length = bone.data().length * std::abs(pose.scaleX);
    const float distance = direction.length();
    if (length > kEpsilon &&
        ((m_pose.compress && distance < length) || (m_pose.stretch && distance > length))) {
        const float scale = (distance / length - 1) * m_pose.mix + 1;
        pose.scaleX *= scale;
        if (m_data->uniform)
            pose.scaleY *= scale;
    }
    bone.updateWorldTransform(pose);
}

// The triangle of the parent's origin, the child's origin and the target gives the parent's turn, in
// the parent's rotation frame; the child then points at the target from where that leaves it. Each bone
// turns by mix of the way from its posed rotation to that.
void IkConstraint::applyTwo(Bone& parent, Bone& child, Vec2 target) const {
    BoneLocal parentPose = parent.applied();
    BoneLocal childPose = child.applied();
    // As the format documents: with stretch, or while the parent scales unevenly, the child's y is taken
    // as 0, since only a child on the parent's x axis moves out in step with the parent's x scale.
    if (m_pose.stretch || std::abs(std::abs(parentPose.scaleX) - std::abs(parentPose.scaleY)) > kEpsilon) {
        childPose.y = 0;
        child.updateWorldTransform(childPose);
    }
    const Vec2 elbow = toward(parent, child.worldPosition());
    const Vec2 aim = toward(parent, target);
    const float upper = elbow.length();
    float lower = (toward(parent, child.localToWorld({child.data().length, 0})) - elbow).length();
    const float distance = aim.length();
    if (distance < kEpsilon || upper < kEpsilon)
        return;
    const float reach = softened(distance, upper + lower, m_pose.softness);
    float stretch = 1;
    if (m_pose.stretch && m_pose.softness <= 0 && distance > upper + lower) {
        stretch = (distance / (upper + lower) - 1) * m_pose.mix + 1;
        parentPose.scaleX *= stretch;
        lower *= stretch;
    }
    const float scaledUpper = upper * stretch;
    const float cosine =
        (scaledUpper * scaledUpper + reach * reach - lower * lower) / (2 * scaledUpper * reach);
    const float bend = std::acos(std::clamp(cosine, -1.0f, 1.0f)) * static_cast<float>(kDegrees);
    const float elbowAngle = angleOf(aim) - static_cast<float>(m_pose.bendDirection) * bend;

    BoneLocal solved = parentPose;
    solved.rotation += wrapDegrees(elbowAngle - angleOf(elbow));
    parent.updateWorldTransform(solved);
    child.updateWorldTransform(childPose);
    const Vec2 reached = parent.worldPosition() + (target - parent.worldPosition()) * (reach / distance);
    const float childRotation = aimedRotation(childPose, toward(child, reached));

    parentPose.rotation = mixed(parentPose.rotation, solved.rotation, m_pose.mix);
    childPose.rotation = mixed(childPose.rotation, childRotation, m_pose.mix);
    parent.updateWorldTransform(parentPose);
    child.updateWorldTransform(childPose);
}

}  // namespace skeleton
