#include "SurfacePixels.h"

#include <SDL.h>

#include <cstring>

namespace engine {

std::vector<uint8_t> SurfacePixels::takeRgba(SDL_Surface* surface, int& width, int& height) {
    width = 0;
    height = 0;
    if (!surface)
        return {};
    // SDL_PIXELFORMAT_RGBA32 is the byte order R, G, B, A on every machine: a PNG with alpha decodes to
    // it already, and is copied once rather than converted first.
    SDL_Surface* rgba = surface;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_HasColorKey(surface)) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!rgba)
            return {};
    }
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    std::vector<uint8_t> pixels;
    SDL_LockSurface(rgba);
    const auto* source = static_cast<const uint8_t*>(rgba->pixels);
    // Rows packed already (a PNG with alpha) are taken in one copy, with no clearing of the copy first.
    if (static_cast<size_t>(rgba->pitch) == rowBytes) {
        pixels.assign(source, source + rowBytes * static_cast<size_t>(rgba->h));
    } else {
        pixels.resize(rowBytes * static_cast<size_t>(rgba->h));
        for (int row = 0; row < rgba->h; ++row)
            std::memcpy(pixels.data() + rowBytes * static_cast<size_t>(row),
                        source + static_cast<ptrdiff_t>(rgba->pitch) * row, rowBytes);
    }
    SDL_UnlockSurface(rgba);
    width = rgba->w;
    height = rgba->h;
    SDL_FreeSurface(rgba);
    return pixels;
}

}  // namespace engine
