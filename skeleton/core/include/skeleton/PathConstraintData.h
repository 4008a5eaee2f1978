#pragma once

#include "skeleton/ConstraintData.h"

namespace skeleton {

// Where the first bone sits: a distance along the path, or a fraction of its length.
enum class PathPositionMode { Fixed, Percent };
// How far apart the bones sit: each bone's length plus the spacing, the spacing itself, a fraction of the
// path's length, or that fraction shared out in proportion to the bones' lengths.
enum class PathSpacingMode { Length, Fixed, Percent, Proportional };
// Bones turn along the path, toward the next bone's place, or that and stretch to reach it.
enum class PathRotateMode { Tangent, Chain, ChainScale };

// What a path constraint keys.
struct PathPose {
    float position = 0;
    float spacing = 0;
    float mixRotate = 1;
    float mixX = 1;
    float mixY = 1;
};

// Places bones along the path attachment that a slot shows.
struct PathConstraintData : ConstraintData {
    size_t slot = 0;  // slot index
    PathPositionMode positionMode = PathPositionMode::Percent;
    PathSpacingMode spacingMode = PathSpacingMode::Length;
    PathRotateMode rotateMode = PathRotateMode::Tangent;
    float offsetRotation = 0;
    PathPose setup;
};

}  // namespace skeleton
