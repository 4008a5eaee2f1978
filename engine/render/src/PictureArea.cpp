#include "engine/render/PictureArea.h"

#include <algorithm>
#include <cmath>

namespace engine {

PictureArea PictureArea::within(int outputWidth, int outputHeight, float aspect) {
    const int width = std::max(outputWidth, 0), height = std::max(outputHeight, 0);
    if (aspect <= 0 || width == 0 || height == 0)
        return {0, 0, width, height};
    const double shape = aspect;
    // Rounding never takes the area past the output: the side kept whole is the one that limits it.
    if (width > height * shape) {
        const auto areaWidth = static_cast<int>(std::lround(height * shape));
        return {(width - areaWidth) / 2, 0, areaWidth, height};
    }
    const auto areaHeight = static_cast<int>(std::lround(width / shape));
    return {0, (height - areaHeight) / 2, width, areaHeight};
}

}  // namespace engine
