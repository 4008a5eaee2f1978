#include "PixelOrder.h"

#include <SDL.h>

#include <cstring>

namespace engine {

namespace {

bool swapsRedAndBlue(uint32_t from, uint32_t to) {
    return SDL_BYTEORDER == SDL_LIL_ENDIAN &&
           ((from == SDL_PIXELFORMAT_RGBA32 && to == SDL_PIXELFORMAT_ARGB8888) ||
            (from == SDL_PIXELFORMAT_ARGB8888 && to == SDL_PIXELFORMAT_RGBA32));
}

void swapRedAndBlue(const uint8_t* source, uint8_t* destination, int pixels) {
    for (int i = 0; i < pixels; ++i) {
        uint32_t pixel = 0;
        std::memcpy(&pixel, source + static_cast<ptrdiff_t>(i) * 4, 4);
        pixel = (pixel & 0xff00ff00u) | ((pixel >> 16) & 0xffu) | ((pixel & 0xffu) << 16);
        std::memcpy(destination + static_cast<ptrdiff_t>(i) * 4, &pixel, 4);
    }
}

}  // namespace

int PixelOrder::convert(int width, int height, uint32_t from, const void* source, int sourcePitch,
                        uint32_t to, void* destination, int destinationPitch) {
    if (!swapsRedAndBlue(from, to))
        return SDL_ConvertPixels(width, height, from, source, sourcePitch, to, destination, destinationPitch);
    for (int row = 0; row < height; ++row)
        swapRedAndBlue(static_cast<const uint8_t*>(source) + static_cast<ptrdiff_t>(sourcePitch) * row,
                       static_cast<uint8_t*>(destination) + static_cast<ptrdiff_t>(destinationPitch) * row,
                       width);
    return 0;
}

}  // namespace engine
