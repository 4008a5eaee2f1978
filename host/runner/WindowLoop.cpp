#include "runner/WindowLoop.h"

#include <SDL.h>

#include "engine/scene/Director.h"
#include "engine/sdl/SdlRenderer.h"
#include "runner/FrameTimes.h"
#include "runner/ScriptTarget.h"
#include "runner/WindowEvents.h"

namespace runner {

WindowLoop::WindowLoop(ScriptTarget& target, engine::Director& director, engine::SdlRenderer& screen,
                       WindowEvents& events, FixedStepOptions steps, FrameTimes* frameTimes)
    : m_target(target),
      m_director(director),
      m_screen(screen),
      m_events(events),
      m_clock(steps),
      m_frameTimes(frameTimes),
      m_ticksPerSecond(static_cast<double>(SDL_GetPerformanceFrequency())) {
    m_director.drawNow();
    m_screen.present();
    m_last = SDL_GetPerformanceCounter();
}

WindowLoop::Turn WindowLoop::turn() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (!m_events.handle(event))
            return Turn::Closed;
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const int steps = m_clock.advance(static_cast<double>(now - m_last) / m_ticksPerSecond);
    m_last = now;
    if (steps == 0)
        return Turn::Idle;
    const FrameTimes::Measure measure(m_frameTimes, m_director.frameCount() + static_cast<uint64_t>(steps),
                                      m_director.runningSceneName());
    for (int i = 0; i < steps; ++i)
        m_target.stepFrame();
    m_director.drawNow();
    m_screen.present();
    return Turn::Drawn;
}

}  // namespace runner
