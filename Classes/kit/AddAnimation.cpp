/*
 * Passes the name and loop flag on, with track and delay fixed at 0.
 */
#include "kit/AddAnimation.h"

#include "skeleton/SkeletonNode.h"

void AddAnimation::play(skeleton::SkeletonNode& skeleton, const std::string& name, bool loop) {
    skeleton.addAnimation(0, name, loop, 0);
}
