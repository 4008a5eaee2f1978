#pragma once

#include <string>

#include "kit/SkeletonAnimationAction.h"

// Resets the skeleton to its setup pose (bones and slots), then sets the animation on track 0.
class SetAnimation : public SkeletonAnimationAction<SetAnimation> {
public:
    static void play(skeleton::SkeletonNode& skeleton, const std::string& name, bool loop);
};
