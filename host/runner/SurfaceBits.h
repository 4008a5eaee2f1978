#pragma once

namespace runner {

// The channel sizes the game asks of the window's drawing surface.
struct SurfaceBits {
    int red = 8, green = 8, blue = 8, alpha = 8;
    int depth = 24;
    int stencil = 8;
};

}  // namespace runner
