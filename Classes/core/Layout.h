#pragma once

#include "engine/core/Size.h"
#include "engine/core/Vec2.h"

// The layout factors every scene writes its 1024 x 768 design positions and scales through. With the
// fixed exact-fit design size they are all 1, but the layouts keep them so they read as designed.
class Layout {
public:
    [[nodiscard]] static float sx(engine::Size window);
    [[nodiscard]] static float sy(engine::Size window);
    // The uniform factor for whole-node scales: (sx + sy) / 2.
    [[nodiscard]] static float sbar(engine::Size window);

    // The same, for the window every scene reads: the fixed design size.
    [[nodiscard]] static float sx();
    [[nodiscard]] static float sy();
    [[nodiscard]] static float sbar();
    // A design point placed through the factors.
    [[nodiscard]] static engine::Vec2 point(float x, float y);
    [[nodiscard]] static engine::Vec2 point(engine::Vec2 designPoint);
};
