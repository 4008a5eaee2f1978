#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Vec2.h"
#include "runner/ScriptTarget.h"

namespace runner {

// Passes everything on to the target and writes it down as a script that replays it headless. Moves
// within one frame count as the last.
// Replay runs a frame after each input command: what follows it within that frame replays a frame late,
// and the next wait is shortened so that later lines keep their frames.
class ScriptRecorder : public ScriptTarget {
public:
    // Null, with one line in error, when the file cannot be written.
    static std::unique_ptr<ScriptRecorder> open(const std::string& path, ScriptTarget& target,
                                                std::string& error);
    ~ScriptRecorder() override;
    ScriptRecorder(const ScriptRecorder&) = delete;
    ScriptRecorder& operator=(const ScriptRecorder&) = delete;

    void stepFrame() override;
    void touch(engine::TouchPhase phase, engine::Vec2 point, int touchId) override;
    void backKey() override;
    void enterBackground() override;
    void enterForeground() override;
    void shot(const std::string& name) override;
    void dump() override;

private:
    ScriptRecorder(std::FILE* file, ScriptTarget& target) : m_file(file), m_target(target) {}
    // Writes the time gone since the last line, then line. inputFrame: replay runs a frame after it.
    void writeLine(const std::string& line, bool inputFrame);
    void writePendingMove();
    [[nodiscard]] static std::string pointText(engine::Vec2 point);

    std::FILE* m_file;
    ScriptTarget& m_target;
    // Frames gone live since the last line, less the frames its replay already runs.
    int m_framesSinceLine = 0;
    std::optional<engine::Vec2> m_pendingMove;
};

}  // namespace runner
