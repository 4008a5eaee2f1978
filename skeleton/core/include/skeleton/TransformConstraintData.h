#pragma once

#include "skeleton/ConstraintData.h"

namespace skeleton {

// How far a transform constraint takes each property toward the target's, 0..1.
struct TransformMix {
    float rotate = 1;
    float x = 1;
    float y = 1;
    float scaleX = 1;
    float scaleY = 1;
    float shearY = 1;
};

// Offsets added to what the target gives.
struct TransformOffsets {
    float rotation = 0;
    float x = 0;
    float y = 0;
    float scaleX = 0;
    float scaleY = 0;
    float shearY = 0;
};

// Makes bones follow another bone's transform, in skeleton space or in their parents' (local), taking it
// over (absolute) or adding it to their own (relative).
struct TransformConstraintData : ConstraintData {
    size_t target = 0;  // bone index
    TransformMix mix;
    TransformOffsets offsets;
    bool local = false;
    bool relative = false;
};

}  // namespace skeleton
