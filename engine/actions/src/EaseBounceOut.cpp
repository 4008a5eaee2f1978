#include "engine/actions/EaseBounceOut.h"

namespace engine {

float EaseBounceOut::ease(float progress) const {
    // Four parabolas of the same curvature, each bounce lower than the one before.
    constexpr float curvature = 7.5625f;
    constexpr float unit = 1 / 2.75f;
    const auto parabola = [&](float centre, float height) {
        const float offset = progress - centre * unit;
        return curvature * offset * offset + height;
    };
    if (progress < 1 * unit)
        return parabola(0, 0);
    if (progress < 2 * unit)
        return parabola(1.5f, 0.75f);
    if (progress < 2.5f * unit)
        return parabola(2.25f, 0.9375f);
    return parabola(2.625f, 0.984375f);
}

}  // namespace engine
