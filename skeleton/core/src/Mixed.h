#pragma once

#include "Degrees.h"

namespace skeleton {

// value moved alpha of the way to target: target itself at full weight, so that a pose that does not mix
// is keyed exactly.
inline float mixed(float value, float target, float alpha) {
    return alpha >= 1 ? target : value + (target - value) * alpha;
}

// The same for an angle in degrees, turning the shorter way.
inline float mixedAngle(float value, float target, float alpha) {
    return alpha >= 1 ? target : value + wrapDegrees(target - value) * alpha;
}

}  // namespace skeleton
