#include "runner/PacedTarget.h"

#include <SDL.h>

#include "engine/scene/Director.h"
#include "engine/sdl/SdlRenderer.h"
#include "runner/FrameTimes.h"
#include "runner/WindowEvents.h"
#include "runner/WindowLoop.h"

namespace runner {

PacedTarget::PacedTarget(ScriptTarget& target, engine::Director& director, engine::SdlRenderer& screen,
                         WindowEvents& events, FrameTimes* frameTimes)
    : m_target(target), m_director(director), m_screen(screen), m_events(events), m_frameTimes(frameTimes) {}

void PacedTarget::stepFrame() {
    for (SDL_Event event; m_open && SDL_PollEvent(&event);)
        m_open = m_events.handle(event);
    if (!m_open)
        return;
    {
        const FrameTimes::Measure measure(m_frameTimes, m_director.frameCount() + 1,
                                          m_director.runningSceneName());
        m_target.stepFrame();
        WindowLoop::showFrame(m_director, m_screen);
    }
    m_beat.waitForNextFrame();
}

}  // namespace runner
