#pragma once

#include <cstdint>

namespace engine {

// Pixels from one of SDL's formats into another, as SDL_ConvertPixels converts them. Between RGBA32 and
// ARGB8888, the software renderer's own order, the bytes of red and blue only change places on a
// little-endian machine: a loop of its own, which the compiler vectorises, does that many times faster.
class PixelOrder {
public:
    // 0, or SDL's error code with SDL's error set. Source and destination may be the same rows.
    static int convert(int width, int height, uint32_t from, const void* source, int sourcePitch, uint32_t to,
                       void* destination, int destinationPitch);
};

}  // namespace engine
