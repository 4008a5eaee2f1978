#pragma once

namespace engine {

// Where a picture of a fixed shape shows in an output of another shape without being stretched: the
// largest area of its shape centred in the output, in whole pixels, the rest left as borders beside it or
// above and below it.
struct PictureArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // aspect: the picture's width over its height; 0 takes the whole output.
    static PictureArea within(int outputWidth, int outputHeight, float aspect);
    constexpr bool operator==(const PictureArea&) const = default;
};

}  // namespace engine
