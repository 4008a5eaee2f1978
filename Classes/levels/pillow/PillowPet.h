#pragma once

#include "engine/core/Vec2.h"

// What sets one pet of the pillow fight apart from the others. Points are design points, placed through
// the layout factors.
struct PillowPet {
    const char* skeletonFile;
    const char* atlasFile;
    const char* idleAnimation;
    engine::Vec2 downPoint;
    engine::Vec2 upPoint;
    float upScale;  // relative
    engine::Vec2 headPoint;
    engine::Vec2 headEffectPoint;
    // After a hit the pillow goes back to the right sofa, not flipped; else to the left one, flipped.
    bool pillowRestsRight;
    // A turn that ends without a hit: how long the pet takes to go down, and when the next turn starts.
    float unhitDropDuration;
    float unhitNextTurnDelay;

    // number 1 to 4.
    [[nodiscard]] static const PillowPet& numbered(int number);
};
