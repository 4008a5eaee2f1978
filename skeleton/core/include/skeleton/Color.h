#pragma once

namespace skeleton {

// A colour with channels 0..1, as the skeleton format keys it.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr bool operator==(const Color&) const = default;
    [[nodiscard]] constexpr Color operator*(const Color& o) const {
        return {r * o.r, g * o.g, b * o.b, a * o.a};
    }
};

}  // namespace skeleton
