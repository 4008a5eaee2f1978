#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/core/Color.h"

namespace testing {

// RGBA rows top to bottom, as the renderers read them back.
struct Picture {
    std::vector<uint8_t> rgba;
    int width = 0;

    // Output pixels, y down.
    [[nodiscard]] engine::Color4 at(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
    // Design-space points of an off-screen picture, y up from its bottom row.
    [[nodiscard]] engine::Color4 atPoint(int x, int y) const {
        const int height = static_cast<int>(rgba.size() / 4) / width;
        return at(x, height - 1 - y);
    }
};

inline AssertionResult near(engine::Color4 actual, engine::Color4 expected, int tolerance) {
    const auto off = [&](uint8_t a, uint8_t e) { return std::abs(int(a) - int(e)) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a))
        return AssertionFailure() << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
                                  << "," << int(actual.a) << ")";
    return AssertionSuccess();
}

}  // namespace testing
