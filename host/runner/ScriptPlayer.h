#pragma once

#include "runner/Script.h"
#include "runner/ScriptTarget.h"

namespace runner {

// Plays a parsed script on a target. Every command that queues input runs one frame after it, so the
// input is delivered before the next command: tap = press, frame, release, frame; drag = press, frame,
// then a move and a frame for each frame of its length, then release, frame.
class ScriptPlayer {
public:
    explicit ScriptPlayer(ScriptTarget& target) : m_target(target) {}
    void play(const Script& script);
    void run(const ScriptCommand& command);

    // Whole frames of 1/60 s in seconds, rounded to the nearest.
    static int framesIn(float seconds);

private:
    void touchAndStep(engine::TouchPhase phase, engine::Vec2 point);
    void drag(const ScriptCommand& command);
    void stepFrames(int frames);

    ScriptTarget& m_target;
};

}  // namespace runner
