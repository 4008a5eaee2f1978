#include "engine/core/ArcRandom.h"

#include <cstdlib>
#ifdef __EMSCRIPTEN__
#include <unistd.h>
#endif

namespace engine {

uint32_t ArcRandom::next() {
#ifdef __EMSCRIPTEN__
    // Emscripten's C library has no arc4random: the browser's cryptographic source stands in for it.
    uint32_t value = 0;
    getentropy(&value, sizeof value);
    return value;
#else
    return arc4random();
#endif
}

}  // namespace engine
