#pragma once

#include <string>

#include "skeleton/BoneLocal.h"

namespace skeleton {

// Which parts of its parent's world transform a bone takes on.
enum class TransformMode { Normal, OnlyTranslation, NoRotationOrReflection, NoScale, NoScaleOrReflection };

// A bone of the setup pose. Parents come before their children in SkeletonData::bones().
struct BoneData {
    std::string name;
    int parent = -1;  // index in SkeletonData::bones(), -1 for a root
    float length = 0;
    BoneLocal setup;
    TransformMode transformMode = TransformMode::Normal;
};

}  // namespace skeleton
