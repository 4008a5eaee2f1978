#include "runner/FrameBeat.h"

#include <SDL.h>

namespace runner {

void FrameBeat::waitForNextFrame() {
    const uint64_t ticksPerFrame = SDL_GetPerformanceFrequency() / 60;
    const uint64_t now = SDL_GetPerformanceCounter();
    if (m_nextFrameTick == 0 || now > m_nextFrameTick + ticksPerFrame)
        m_nextFrameTick = now;
    m_nextFrameTick += ticksPerFrame;
    while (SDL_GetPerformanceCounter() < m_nextFrameTick)
        SDL_Delay(1);
}

}  // namespace runner
