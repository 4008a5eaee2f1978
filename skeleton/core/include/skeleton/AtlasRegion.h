#pragma once

#include <string>

#include "skeleton/Vec2.h"

namespace skeleton {

// A named rectangle of an atlas page. Sizes are of the unrotated image; offsetY counts from the bottom
// of the original image, as the atlas format writes it.
struct AtlasRegion {
    std::string name;
    size_t page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int originalWidth = 0;
    int originalHeight = 0;
    int offsetX = 0;
    int offsetY = 0;
    // Turned counter-clockwise on the page by this many degrees (0 or 90).
    int degrees = 0;
    int index = -1;
    float u = 0;
    float v = 0;
    float u2 = 0;
    float v2 = 0;

    // Page texture coordinates (v down) of a point given as a fraction of the packed image (y down).
    [[nodiscard]] Vec2 pageUV(Vec2 packed) const {
        if (degrees == 90)
            return {u + packed.y * (u2 - u), v + (1 - packed.x) * (v2 - v)};
        return {u + packed.x * (u2 - u), v + packed.y * (v2 - v)};
    }
};

}  // namespace skeleton
