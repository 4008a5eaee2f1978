#pragma once

#include <cmath>
#include <numbers>

#include "skeleton/Vec2.h"

namespace skeleton {

// The skeleton format measures angles in degrees, counter-clockwise with y up.
constexpr double kRadians = std::numbers::pi / 180.0;
constexpr double kDegrees = 180.0 / std::numbers::pi;

inline float cosDeg(double degrees) {
    return static_cast<float>(std::cos(degrees * kRadians));
}
inline float sinDeg(double degrees) {
    return static_cast<float>(std::sin(degrees * kRadians));
}
inline float atan2Deg(float y, float x) {
    return static_cast<float>(std::atan2(y, x) * kDegrees);
}
inline float angleOf(Vec2 v) {
    return atan2Deg(v.y, v.x);
}
// The same turn within -180..180, so that a mix takes the shorter way.
inline float wrapDegrees(float degrees) {
    return degrees - 360.0f * std::round(degrees / 360.0f);
}
// v turned counter-clockwise.
inline Vec2 rotated(Vec2 v, float degrees) {
    const float cosine = cosDeg(degrees);
    const float sine = sinDeg(degrees);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

}  // namespace skeleton
