#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Vec2.h"
#include "runner/FrameBeat.h"
#include "runner/ScriptTarget.h"

namespace engine {
class Director;
class SdlRenderer;
}  // namespace engine

namespace runner {

class FrameTimes;
class WindowEvents;

// Plays a script in a window at the real pace of 60 frames a second: each frame is stepped, drawn and
// shown, timed, and then waits out the rest of its 1/60 s. The window's own events are read between
// frames, so it stays responsive; once it is closed the rest of the script runs no frames. The other
// commands go straight to the target. Owns nothing.
class PacedTarget : public ScriptTarget {
public:
    PacedTarget(ScriptTarget& target, engine::Director& director, engine::SdlRenderer& screen,
                WindowEvents& events, FrameTimes* frameTimes);

    void stepFrame() override;
    void touch(engine::TouchPhase phase, engine::Vec2 windowPoint, int touchId) override {
        m_target.touch(phase, windowPoint, touchId);
    }
    void backKey() override { m_target.backKey(); }
    void enterBackground() override { m_target.enterBackground(); }
    void enterForeground() override { m_target.enterForeground(); }
    void shot(const std::string& name) override { m_target.shot(name); }
    void dump() override { m_target.dump(); }

private:
    ScriptTarget& m_target;
    engine::Director& m_director;
    engine::SdlRenderer& m_screen;
    WindowEvents& m_events;
    FrameTimes* m_frameTimes;
    bool m_open = true;
    FrameBeat m_beat;
};

}  // namespace runner
