#pragma once

#include <string>

#include "kit/SkeletonAnimationAction.h"

// Queues the animation on track 0 with no delay, leaving the pose alone.
class AddAnimation : public SkeletonAnimationAction<AddAnimation> {
public:
    static void play(skeleton::SkeletonNode& skeleton, const std::string& name, bool loop);
};
