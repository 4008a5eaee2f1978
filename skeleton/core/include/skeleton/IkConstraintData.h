#pragma once

#include "skeleton/ConstraintData.h"

namespace skeleton {

// What an IK constraint keys: how far it turns its bones, and how.
struct IkPose {
    float mix = 1;          // 0: the bones as posed, 1: fully turned toward the target
    float softness = 0;     // two bones: how far short of full reach they start to slow, in skeleton units
    int bendDirection = 1;  // two bones: 1 bends the child counter-clockwise from the parent, -1 clockwise
    bool compress = false;  // one bone: shrinks along its length to a target closer than its tip
    bool stretch = false;   // grows along its length (two bones: the parent) to a target out of reach
};

// Turns one bone, or a parent and its child, so the tip of the last reaches the target bone.
struct IkConstraintData : ConstraintData {
    size_t target = 0;  // bone index
    IkPose setup;
    bool uniform = false;  // compress and stretch scale both axes
};

}  // namespace skeleton
