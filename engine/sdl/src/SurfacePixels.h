#pragma once

#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace engine {

// What SDL2_image and SDL2_ttf hand back, in the engine's pixel layout.
class SurfacePixels {
public:
    // surface's pixels as RGBA, straight alpha, rows top to bottom, tightly packed (SDL pads each row to
    // its pitch); its size in width and height. Empty when it cannot be converted. Frees surface.
    [[nodiscard]] static std::vector<uint8_t> takeRgba(SDL_Surface* surface, int& width, int& height);
};

}  // namespace engine
