#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "runner/FrameTimes.h"
#include "runner/GameEntry.h"
#include "runner/ScriptTarget.h"
#include "runner/TraceWriter.h"

namespace runner {

struct SessionOptions {
    engine::EngineOptions engine;
    std::string traceFile;  // empty: no trace
    std::string shotsDir = ".";
    std::string sceneName;             // empty: the game's normal start
    FrameTimes* frameTimes = nullptr;  // not owned; null: frames are not timed
    // For runs that draw only for pictures: an image's pixels are decoded once drawn or read.
    bool decodesImagesWhenNeeded = false;
};

// One run of the game: the engine, the trace and the game entry (not owned), stepped one fixed frame at
// a time. Both the window and the headless script drive it.
class Session : public ScriptTarget {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    // Null, with one line in error, when the trace cannot be written.
    static std::unique_ptr<Session> start(SessionOptions options, GameEntry& game, std::string& error);

    void stepFrame() override;
    void touch(engine::TouchPhase phase, engine::Vec2 windowPoint, int touchId) override;
    void backKey() override;
    void enterBackground() override;
    void enterForeground() override;
    void shot(const std::string& name) override;
    void dump() override;

    engine::Engine& engine() { return *m_engine; }

private:
    Session(SessionOptions options, GameEntry& game);

    std::string m_shotsDir;
    FrameTimes* m_frameTimes;
    GameEntry& m_game;
    std::unique_ptr<engine::Engine> m_engine;
    std::unique_ptr<TraceWriter> m_trace;  // declared after the engine, so it stops listening first
};

}  // namespace runner
