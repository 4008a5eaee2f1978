#pragma once

#include <SDL_stdinc.h>

#include "runner/FixedStepClock.h"

namespace engine {
class Director;
class SdlRenderer;
}  // namespace engine

namespace runner {

class FrameTimes;
class ScriptTarget;
class WindowEvents;

// A window's main loop, one turn at a time: the events so far, the fixed steps now due and, when any ran,
// the drawing (skipped while the frame's images are on their way). The desktop turns it in a loop of its
// own; a browser page once each animation frame.
// Owns nothing; events translate the window's events for target.
class WindowLoop {
public:
    enum class Turn { Closed, Idle, Drawn };

    // Shows the first scene at once (showFirstFrame).
    WindowLoop(ScriptTarget& target, engine::Director& director, engine::SdlRenderer& screen,
               WindowEvents& events, FixedStepOptions steps, FrameTimes* frameTimes);
    // Idle when no step was due yet; Closed once the window is closed.
    Turn turn();

    // Draws the frame and shows it, unless its images are not all there yet: frames in a window never
    // wait for those (Director::setWaitsForBackgroundWork) once the first one is shown.
    static void showFrame(engine::Director& director, engine::SdlRenderer& screen);
    // The first scene is there already: shows it now rather than one step later. With no frame on the
    // screen to keep showing, this one waits for its images; no later one does.
    static void showFirstFrame(engine::Director& director, engine::SdlRenderer& screen);

private:
    ScriptTarget& m_target;
    engine::Director& m_director;
    engine::SdlRenderer& m_screen;
    WindowEvents& m_events;
    FixedStepClock m_clock;
    FrameTimes* m_frameTimes;  // null: no times taken
    double m_ticksPerSecond;
    Uint64 m_last;
};

}  // namespace runner
