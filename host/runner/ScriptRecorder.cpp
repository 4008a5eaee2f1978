#include "runner/ScriptRecorder.h"

namespace runner {

// An existing file is overwritten. The caller owns the recorder, which owns the open file; the
// target is only referred to.
std::unique_ptr<ScriptRecorder> ScriptRecorder::open(const std::string& path, ScriptTarget& target,
                                                     std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = "cannot write the recording " + path;
        return nullptr;
    }
    std::fputs("# recorded in the window; play with --headless --script\n", file);
    return std::unique_ptr<ScriptRecorder>(new ScriptRecorder(file, target));
}

// Writes out the held move first, then the frames after the last line, so the replay also runs the
// quiet end.
ScriptRecorder::~ScriptRecorder() {
    writePendingMove();
    if (m_framesSinceLine > 0)
        writeLine("", false);
    std::fclose(m_file);
}

void ScriptRecorder::stepFrame() {
    // The move came before this frame, so it must be written before the frame is counted.
    writePendingMove();
    ++m_framesSinceLine;
    m_target.stepFrame();
}

void ScriptRecorder::touch(engine::TouchPhase phase, engine::Vec2 point, int touchId) {
    m_target.touch(phase, point, touchId);
    // A script speaks of one finger: the others are played, not written.
    if (touchId != 0)
        return;
    if (phase == engine::TouchPhase::Moved) {
        m_pendingMove = point;
        return;
    }
    writePendingMove();
    writeLine((phase == engine::TouchPhase::Began ? "down " : "up ") + pointText(point), true);
}

void ScriptRecorder::backKey() {
    m_target.backKey();
    writePendingMove();
    writeLine("key back", true);
}

void ScriptRecorder::enterBackground() {
    m_target.enterBackground();
    writeLine("background", false);
}

void ScriptRecorder::enterForeground() {
    m_target.enterForeground();
    writeLine("foreground", false);
}

void ScriptRecorder::shot(const std::string& name) {
    m_target.shot(name);
    writeLine("shot " + name, false);
}

void ScriptRecorder::dump() {
    m_target.dump();
    writeLine("dump", false);
}

// After "down" the count is -1; 30 live frames bring it to 29, written as "wait 0.4833", and the
// replay's own frame makes up the 30. Several inputs in one frame push the count further below
// zero, and no wait is written until it is positive again.
void ScriptRecorder::writeLine(const std::string& line, bool inputFrame) {
    if (m_framesSinceLine > 0) {
        std::fprintf(m_file, "wait %.4f\n", m_framesSinceLine / 60.0);
        m_framesSinceLine = 0;
    }
    if (!line.empty())
        std::fprintf(m_file, "%s\n", line.c_str());
    // The replay's own frame is owed by the next wait.
    if (inputFrame)
        --m_framesSinceLine;
}

void ScriptRecorder::writePendingMove() {
    if (!m_pendingMove)
        return;
    const engine::Vec2 point = *m_pendingMove;
    m_pendingMove.reset();
    writeLine("move " + pointText(point), true);
}

std::string ScriptRecorder::pointText(engine::Vec2 point) {
    char text[48];
    std::snprintf(text, sizeof text, "%.1f %.1f", point.x, point.y);
    return text;
}

}  // namespace runner
