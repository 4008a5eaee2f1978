/*
 * Converts real time into fixed steps and draws once after them. A turn first empties the event
 * queue, then gives the clock the time since the last turn; if steps are due it runs them all on
 * the target and shows the result.
 */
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
    showFirstFrame(m_director, m_screen);
    // Read after the first frame is shown, so the time spent on its images does not count as steps
    // to catch up.
    m_last = SDL_GetPerformanceCounter();
}

WindowLoop::Turn WindowLoop::turn() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (!m_events.handle(event))
            return Turn::Closed;
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    // m_last moves on even when no step is due, so each stretch of time is given to the clock
    // exactly once.
    const int steps = m_clock.advance(static_cast<double>(now - m_last) / m_ticksPerSecond);
    m_last = now;
    if (steps == 0)
        return Turn::Idle;
    // Timed under the number of the last step: at count 100 with 3 steps due, that is frame 103.
    const FrameTimes::Measure measure(m_frameTimes, m_director.frameCount() + static_cast<uint64_t>(steps),
                                      m_director.runningSceneName());
    for (int i = 0; i < steps; ++i)
        m_target.stepFrame();
    showFrame(m_director, m_screen);
    return Turn::Drawn;
}

void WindowLoop::showFrame(engine::Director& director, engine::SdlRenderer& screen) {
    // A frame not drawn leaves the last one on the screen.
    if (director.drawNow())
        screen.present();
}

void WindowLoop::showFirstFrame(engine::Director& director, engine::SdlRenderer& screen) {
    director.drawWhole();
    screen.present();
    // Comes after the whole draw, which still has to wait for its images.
    director.setWaitsForBackgroundWork(false);
}

}  // namespace runner
