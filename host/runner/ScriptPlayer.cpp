#include "runner/ScriptPlayer.h"

#include <cmath>

namespace runner {

void ScriptPlayer::play(const Script& script) {
    for (const ScriptCommand& command : script.commands)
        run(command);
}

void ScriptPlayer::run(const ScriptCommand& command) {
    using engine::TouchPhase;
    switch (command.verb) {
        case ScriptVerb::Wait:
            stepFrames(framesIn(command.seconds));
            break;
        // Press and release get a frame each, so a tap takes two frames.
        case ScriptVerb::Tap:
            touchAndStep(TouchPhase::Began, command.point);
            touchAndStep(TouchPhase::Ended, command.point);
            break;
        case ScriptVerb::Down:
            touchAndStep(TouchPhase::Began, command.point);
            break;
        case ScriptVerb::Move:
            touchAndStep(TouchPhase::Moved, command.point);
            break;
        case ScriptVerb::Up:
            touchAndStep(TouchPhase::Ended, command.point);
            break;
        case ScriptVerb::Drag:
            drag(command);
            break;
        case ScriptVerb::KeyBack:
            m_target.backKey();
            m_target.stepFrame();
            break;
        case ScriptVerb::Background:
            m_target.enterBackground();
            break;
        case ScriptVerb::Foreground:
            m_target.enterForeground();
            break;
        case ScriptVerb::Shot:
            m_target.shot(command.name);
            break;
        case ScriptVerb::Dump:
            m_target.dump();
            break;
    }
}

// Rounding matters for times written with few decimals: two frames recorded as 0.0333 s come to
// 1.998, which truncation would make one frame.
int ScriptPlayer::framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * 60.0));
}

void ScriptPlayer::touchAndStep(engine::TouchPhase phase, engine::Vec2 point) {
    m_target.touch(phase, point, 0);
    m_target.stepFrame();
}

// A drag from x 100 to 200 in 0.05 s has 3 moves, at about 133.3, 166.7 and 200, and takes 5
// frames with press and release. At zero frames the loop is skipped, so nothing is divided by
// zero, and the release still lands at dragEnd.
void ScriptPlayer::drag(const ScriptCommand& command) {
    touchAndStep(engine::TouchPhase::Began, command.point);
    const int frames = framesIn(command.seconds);
    for (int frame = 1; frame <= frames; ++frame) {
        const float along = static_cast<float>(frame) / static_cast<float>(frames);
        touchAndStep(engine::TouchPhase::Moved, command.point + (command.dragEnd - command.point) * along);
    }
    touchAndStep(engine::TouchPhase::Ended, command.dragEnd);
}

void ScriptPlayer::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        m_target.stepFrame();
}

}  // namespace runner
