/*
 * Clears the last pose first, so bones the new animation leaves alone do not keep it.
 */
#include "kit/SetAnimation.h"

#include "skeleton/SkeletonNode.h"

void SetAnimation::play(skeleton::SkeletonNode& skeleton, const std::string& name, bool loop) {
    skeleton.setToSetupPose();
    skeleton.setAnimation(0, name, loop);
}
