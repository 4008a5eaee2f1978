#include "runner/FirstWindowSize.h"

#include <algorithm>
#include <cmath>

namespace runner {

FirstWindowSize FirstWindowSize::within(int width, int height, int usableWidth, int usableHeight) {
    constexpr double kRoom = 0.9;
    if (usableWidth <= 0 || usableHeight <= 0 || (width <= usableWidth && height <= usableHeight))
        return {width, height};
    const double scale = std::min(usableWidth * kRoom / width, usableHeight * kRoom / height);
    return {static_cast<int>(std::lround(width * scale)), static_cast<int>(std::lround(height * scale))};
}

}  // namespace runner
