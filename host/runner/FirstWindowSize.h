#pragma once

namespace runner {

// The window's size when it opens: the size asked for, or, on a screen whose usable area is smaller, the
// largest size of the same shape that leaves a tenth of that area for the window's frame and the
// desktop's panels.
struct FirstWindowSize {
    int width = 0;
    int height = 0;

    // A usable area of 0 x 0 (unknown) keeps the size asked for.
    static FirstWindowSize within(int width, int height, int usableWidth, int usableHeight);
    constexpr bool operator==(const FirstWindowSize&) const = default;
};

}  // namespace runner
