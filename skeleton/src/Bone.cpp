#include "skeleton/Bone.h"

#include <cmath>
#include <numbers>

namespace skeleton {

namespace {

constexpr double kRadians = std::numbers::pi / 180.0;
constexpr double kDegrees = 180.0 / std::numbers::pi;

float cosDeg(double degrees) {
    return static_cast<float>(std::cos(degrees * kRadians));
}
float sinDeg(double degrees) {
    return static_cast<float>(std::sin(degrees * kRadians));
}
float atan2Deg(float y, float x) {
    return static_cast<float>(std::atan2(y, x) * kDegrees);
}

}  // namespace

Bone::Bone(const BoneData& data, const Bone* parent) : m_data(&data), m_parent(parent), m_local(data.setup) {}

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
    const BoneLocal& l = m_local;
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
    const BoneLocal& l = m_local;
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
    const BoneLocal& l = m_local;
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

}  // namespace skeleton
