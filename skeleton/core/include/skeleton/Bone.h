#pragma once

#include "skeleton/BoneData.h"
#include "skeleton/Vec2.h"

namespace skeleton {

// A bone of a posed skeleton: its local pose and, after updateWorldTransform, its transform in skeleton
// space (y up, degrees counter-clockwise). Looks at its data and its parent, owns neither.
class Bone {
public:
    Bone(const BoneData& data, const Bone* parent);

    [[nodiscard]] const BoneData& data() const { return *m_data; }
    [[nodiscard]] const Bone* parent() const { return m_parent; }
    [[nodiscard]] BoneLocal& local() { return m_local; }
    [[nodiscard]] const BoneLocal& local() const { return m_local; }
    // The pose the world transform was last computed from: the local pose, or what a constraint made of it.
    [[nodiscard]] const BoneLocal& applied() const { return m_applied; }
    void setToSetupPose() { m_local = m_data->setup; }
    // From the local pose. The parent must be updated first.
    void updateWorldTransform();
    // From pose, which a constraint made; the local pose stays as the animations left it.
    void updateWorldTransform(const BoneLocal& pose);
    // A constraint's result; the applied pose follows it.
    void setWorldTransform(float a, float b, float c, float d, Vec2 position);

    // World matrix: x' = a*x + b*y + worldX, y' = c*x + d*y + worldY.
    [[nodiscard]] float a() const { return m_a; }
    [[nodiscard]] float b() const { return m_b; }
    [[nodiscard]] float c() const { return m_c; }
    [[nodiscard]] float d() const { return m_d; }
    [[nodiscard]] float worldX() const { return m_worldX; }
    [[nodiscard]] float worldY() const { return m_worldY; }
    [[nodiscard]] Vec2 worldPosition() const { return {m_worldX, m_worldY}; }
    [[nodiscard]] float worldRotation() const;
    [[nodiscard]] float worldScaleX() const;
    [[nodiscard]] float worldScaleY() const;
    // The rotation relative to the parent bone.
    [[nodiscard]] float rotation() const { return m_local.rotation; }
    [[nodiscard]] Vec2 localToWorld(Vec2 point) const {
        return {m_a * point.x + m_b * point.y + m_worldX, m_c * point.x + m_d * point.y + m_worldY};
    }
    // A skeleton-space point in the bone's own space; the origin when the bone is scaled to nothing.
    [[nodiscard]] Vec2 worldToLocal(Vec2 world) const;

private:
    void setLocalMatrix(float rotationX, float rotationY, float scaleX, float scaleY);
    void inheritNoRotationOrReflection();
    void inheritNoScale();
    void updateAppliedFromWorld();

    const BoneData* m_data;
    const Bone* m_parent;
    BoneLocal m_local;
    BoneLocal m_applied;
    float m_a = 1, m_b = 0, m_c = 0, m_d = 1;
    float m_worldX = 0, m_worldY = 0;
};

}  // namespace skeleton
