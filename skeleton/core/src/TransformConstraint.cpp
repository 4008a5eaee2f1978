#include "skeleton/TransformConstraint.h"

#include "Degrees.h"
#include "skeleton/Bone.h"

namespace skeleton {

namespace {

// What to multiply an axis of world scale by: absolute takes it by mix toward the target's plus offset,
// relative by mix toward the target's times (1 + offset).
float scaleFactor(float scale, float targetScale, float offset, float mix, bool relative) {
    if (relative)
        return (targetScale - 1 + offset) * mix + 1;
    return scale == 0 ? 1 : (scale + (targetScale - scale + offset) * mix) / scale;
}

}  // namespace

void TransformConstraint::apply(std::span<Bone> bones, std::span<const Slot> /*slots*/) {
    const TransformMix& m = m_mix;
    if (m.rotate == 0 && m.x == 0 && m.y == 0 && m.scaleX == 0 && m.scaleY == 0 && m.shearY == 0)
        return;
    const Bone& target = bones[m_data->target];
    for (size_t index : m_data->bones) {
        Bone& bone = bones[index];
        if (m_data->local) {
            applyLocal(bone, target);
        } else {
            applyWorld(bone, target);
        }
    }
}

void TransformConstraint::applyWorld(Bone& bone, const Bone& target) const {
    const TransformOffsets& offsets = m_data->offsets;
    const bool relative = m_data->relative;
    // Offsets turn the way the target does, so they turn back when it is mirrored.
    const float reflect = target.a() * target.d() - target.b() * target.c() < 0 ? -1.0f : 1.0f;
    const Vec2 targetX{target.a(), target.c()};
    const Vec2 targetY{target.b(), target.d()};
    Vec2 xAxis{bone.a(), bone.c()};
    Vec2 yAxis{bone.b(), bone.d()};
    Vec2 position = bone.worldPosition();
    if (m_mix.rotate != 0) {
        const float from = relative ? 0 : angleOf(xAxis);
        const float turn = wrapDegrees(angleOf(targetX) + offsets.rotation * reflect - from) * m_mix.rotate;
        xAxis = rotated(xAxis, turn);
        yAxis = rotated(yAxis, turn);
    }
    if (m_mix.x != 0 || m_mix.y != 0) {
        const Vec2 goal = target.localToWorld({offsets.x, offsets.y});
        const Vec2 move = relative ? goal : goal - position;
        position += {move.x * m_mix.x, move.y * m_mix.y};
    }
    xAxis = xAxis * scaleFactor(xAxis.length(), targetX.length(), offsets.scaleX, m_mix.scaleX, relative);
    yAxis = yAxis * scaleFactor(yAxis.length(), targetY.length(), offsets.scaleY, m_mix.scaleY, relative);
    if (m_mix.shearY != 0) {
        // Shear is how far the y axis stands from square to the x axis.
        const float targetShear = angleOf(targetY) - angleOf(targetX) - 90;
        const float from = relative ? 0 : angleOf(yAxis) - angleOf(xAxis) - 90;
        yAxis = rotated(yAxis, wrapDegrees(targetShear + offsets.shearY * reflect - from) * m_mix.shearY);
    }
    bone.setWorldTransform(xAxis.x, yAxis.x, xAxis.y, yAxis.y, position);
}

void TransformConstraint::applyLocal(Bone& bone, const Bone& target) const {
    BoneLocal pose = bone.applied();
    const BoneLocal& goal = target.applied();
    const TransformOffsets& offsets = m_data->offsets;
    const TransformMix& mix = m_mix;
    if (m_data->relative) {
        pose.rotation += (goal.rotation + offsets.rotation) * mix.rotate;
        pose.x += (goal.x + offsets.x) * mix.x;
        pose.y += (goal.y + offsets.y) * mix.y;
        pose.scaleX *= (goal.scaleX - 1 + offsets.scaleX) * mix.scaleX + 1;
        pose.scaleY *= (goal.scaleY - 1 + offsets.scaleY) * mix.scaleY + 1;
        pose.shearY += (goal.shearY + offsets.shearY) * mix.shearY;
    } else {
        pose.rotation += wrapDegrees(goal.rotation + offsets.rotation - pose.rotation) * mix.rotate;
        pose.x += (goal.x + offsets.x - pose.x) * mix.x;
        pose.y += (goal.y + offsets.y - pose.y) * mix.y;
        pose.scaleX += (goal.scaleX + offsets.scaleX - pose.scaleX) * mix.scaleX;
        pose.scaleY += (goal.scaleY + offsets.scaleY - pose.scaleY) * mix.scaleY;
        pose.shearY += wrapDegrees(goal.shearY + offsets.shearY - pose.shearY) * mix.shearY;
    }
    bone.updateWorldTransform(pose);
}

}  // namespace skeleton
