#include "skeleton/Bone.h"

#include <cmath>

#include "Degrees.h"

namespace skeleton {

Bone::Bone(const BoneData& data, const Bone* parent)
    : m_data(&data), m_parent(parent), m_local(data.setup), m_applied(data.setup) {}

float Bone::worldRotation() const {
    return atan2Deg(m_c, m_a);
}

float Bone::worldScaleX() const {
    return std::hypot(m_a, m_c);
}

float Bone::worldScaleY() const {
    return std::hypot(m_b, m_d);
}

// The local matrix: the x axis turned by rotationX and the y axis by rotationY, each scaled.
void Bone::setLocalMatrix(float rotationX, float rotationY, float scaleX, float scaleY) {
    m_a = cosDeg(rotationX) * scaleX;
    m_b = cosDeg(rotationY) * scaleY;
    m_c = sinDeg(rotationX) * scaleX;
    m_d = sinDeg(rotationY) * scaleY;
}

void Bone::updateWorldTransform() {
    updateWorldTransform(m_local);
}

void Bone::updateWorldTransform(const BoneLocal& pose) {
    m_applied = pose;
    const BoneLocal& l = m_applied;
    const TransformMode mode = m_parent ? m_data->transformMode : TransformMode::OnlyTranslation;
    if (!m_parent) {
        m_worldX = l.x;
        m_worldY = l.y;
    } else {
        m_worldX = m_parent->m_a * l.x + m_parent->m_b * l.y + m_parent->m_worldX;
        m_worldY = m_parent->m_c * l.x + m_parent->m_d * l.y + m_parent->m_worldY;
    }
    switch (mode) {
        case TransformMode::Normal: {
            setLocalMatrix(l.rotation + l.shearX, l.rotation + 90 + l.shearY, l.scaleX, l.scaleY);
            const float la = m_a, lb = m_b, lc = m_c, ld = m_d;
            const Bone& p = *m_parent;
            m_a = p.m_a * la + p.m_b * lc;
            m_b = p.m_a * lb + p.m_b * ld;
            m_c = p.m_c * la + p.m_d * lc;
            m_d = p.m_c * lb + p.m_d * ld;
            return;
        }
        case TransformMode::OnlyTranslation:
            setLocalMatrix(l.rotation + l.shearX, l.rotation + 90 + l.shearY, l.scaleX, l.scaleY);
            return;
        case TransformMode::NoRotationOrReflection:
            inheritNoRotationOrReflection();
            return;
        case TransformMode::NoScale:
        case TransformMode::NoScaleOrReflection:
            inheritNoScale();
            return;
    }
}

// Keeps the parent's scale and shear but neither its rotation nor a reflection.
void Bone::inheritNoRotationOrReflection() {
    const BoneLocal& l = m_applied;
    float pa = m_parent->m_a, pb = m_parent->m_b, pc = m_parent->m_c, pd = m_parent->m_d;
    float parentRotation = 0;
    const float lengthSquared = pa * pa + pc * pc;
    if (lengthSquared > 0.0001f) {
        const float s = std::abs(pa * pd - pb * pc) / lengthSquared;
        pb = pc * s;
        pd = pa * s;
        parentRotation = atan2Deg(pc, pa);
    } else {
        pa = 0;
        pc = 0;
        parentRotation = 90 - atan2Deg(pd, pb);
    }
    setLocalMatrix(l.rotation + l.shearX - parentRotation, l.rotation + l.shearY - parentRotation + 90,
                   l.scaleX, l.scaleY);
    const float la = m_a, lb = m_b, lc = m_c, ld = m_d;
    m_a = pa * la - pb * lc;
    m_b = pa * lb - pb * ld;
    m_c = pc * la + pd * lc;
    m_d = pc * lb + pd * ld;
}

// Follows the parent's rotation (and, for NoScale, its reflection) with unit scale.
void Bone::inheritNoScale() {
    const BoneLocal& l = m_applied;
    const Bone& p = *m_parent;
    const float cosine = cosDeg(l.rotation);
    const float sine = sinDeg(l.rotation);
    float za = p.m_a * cosine + p.m_b * sine;
    float zc = p.m_c * cosine + p.m_d * sine;
    const float length = std::hypot(za, zc);
    if (length > 0.00001f) {
        za /= length;
        zc /= length;
    }
    float s = std::hypot(za, zc);
    const bool parentReflects = p.m_a * p.m_d - p.m_b * p.m_c < 0;
    if (m_data->transformMode == TransformMode::NoScale && parentReflects)
        s = -s;
    const float yAxis = 90 + atan2Deg(zc, za);
    const float zb = cosDeg(yAxis) * s;
    const float zd = sinDeg(yAxis) * s;
    setLocalMatrix(l.shearX, 90 + l.shearY, l.scaleX, l.scaleY);
    const float la = m_a, lb = m_b, lc = m_c, ld = m_d;
    m_a = za * la + zb * lc;
    m_b = za * lb + zb * ld;
    m_c = zc * la + zd * lc;
    m_d = zc * lb + zd * ld;
}

Vec2 Bone::worldToLocal(Vec2 world) const {
    const float det = m_a * m_d - m_b * m_c;
    if (det == 0)
        return {};
    const float x = world.x - m_worldX;
    const float y = world.y - m_worldY;
    return {(x * m_d - y * m_b) / det, (y * m_a - x * m_c) / det};
}

void Bone::setWorldTransform(float a, float b, float c, float d, Vec2 position) {
    m_a = a;
    m_b = b;
    m_c = c;
    m_d = d;
    m_worldX = position.x;
    m_worldY = position.y;
    updateAppliedFromWorld();
}

// The local pose (without shear x) that gives the world transform, so that a later constraint starts
// from what this one made. Exact for bones that inherit normally or only translation; for the other
// modes the parent's whole transform is taken out, which is close while the parent scales uniformly.
void Bone::updateAppliedFromWorld() {
    Vec2 position{m_worldX, m_worldY};
    float la = m_a, lb = m_b, lc = m_c, ld = m_d;
    if (m_parent) {
        position = m_parent->worldToLocal(position);
        const Bone& p = *m_parent;
        const float det = p.m_a * p.m_d - p.m_b * p.m_c;
        if (m_data->transformMode != TransformMode::OnlyTranslation && det != 0) {
            const float ia = p.m_d / det, ib = -p.m_b / det, ic = -p.m_c / det, id = p.m_a / det;
            la = ia * m_a + ib * m_c;
            lb = ia * m_b + ib * m_d;
            lc = ic * m_a + id * m_c;
            ld = ic * m_b + id * m_d;
        }
    }
    BoneLocal& l = m_applied;
    l.x = position.x;
    l.y = position.y;
    l.rotation = atan2Deg(lc, la);
    l.scaleX = std::hypot(la, lc);
    l.scaleY = std::hypot(lb, ld);
    l.shearX = 0;
    // The y axis as seen from the turned x axis: (-sin shear, cos shear) times scale y.
    const float cosine = cosDeg(l.rotation);
    const float sine = sinDeg(l.rotation);
    l.shearY = atan2Deg(-(cosine * lb + sine * ld), cosine * ld - sine * lb);
}

}  // namespace skeleton
