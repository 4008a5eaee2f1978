#include "runner/Session.h"

#include <filesystem>

#include "engine/core/EventHub.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/InputDispatcher.h"
#include "engine/scene/OffscreenPictures.h"
#include "engine/sdl/SdlDecoders.h"
#include "engine/services/ImageCache.h"
#include "engine/services/PngWriter.h"

namespace runner {

namespace {

constexpr unsigned kShotThreads = 2;

}  // namespace

std::unique_ptr<Session> Session::start(SessionOptions options, GameEntry& game, std::string& error) {
    const std::string traceFile = options.traceFile;
    const std::string sceneName = options.sceneName;
    const bool decodesImagesWhenNeeded = options.decodesImagesWhenNeeded;
    std::unique_ptr<Session> session(new Session(std::move(options), game));
    session->m_engine->images().setDecodesOnlyWhenNeeded(decodesImagesWhenNeeded);
    if (!traceFile.empty()) {
        engine::Engine& engine = *session->m_engine;
        session->m_trace = TraceWriter::open(traceFile, engine.events(), engine.director(), error);
        if (!session->m_trace)
            return nullptr;
    }
    game.start(sceneName);
    return session;
}

Session::Session(SessionOptions options, GameEntry& game)
    : m_shotsDir(std::move(options.shotsDir)),
      m_frameTimes(options.frameTimes),
      m_game(game),
      m_engine(std::make_unique<engine::Engine>(engine::withSdlDecoders(std::move(options.engine)))) {}

void Session::stepFrame() {
    engine::Director& director = m_engine->director();
    // The count is read before the step, so the frame about to run is one more: at count 59 it is
    // timed as frame 60.
    const FrameTimes::Measure measure(m_frameTimes, director.frameCount() + 1, director.runningSceneName());
    director.step(kFrameSeconds);
    // Flushes at frames 60, 120 and so on, about once a second of game time, so a run that dies
    // loses little of its trace without a flush every frame.
    if (m_trace && m_engine->director().frameCount() % 60 == 0)
        m_trace->flush();
}

void Session::touch(engine::TouchPhase phase, engine::Vec2 windowPoint, int touchId) {
    m_engine->input().queueTouch(phase, windowPoint, touchId);
}

// The dispatcher traces touches as it delivers them; the back key is traced here.
void Session::backKey() {
    m_engine->events().emit({"input", {{"phase", std::string("key")}, {"key", std::string("back")}}});
    m_engine->input().queueKeyRelease(engine::Key::Back);
}

void Session::enterBackground() {
    m_engine->events().emit({"lifecycle", {{"event", std::string("background")}}});
    m_game.onEnteredBackground();
}

void Session::enterForeground() {
    m_engine->events().emit({"lifecycle", {{"event", std::string("foreground")}}});
    m_game.onWillEnterForeground();
}

void Session::shot(const std::string& name) {
    m_engine->director().drawWhole();
    int width = 0, height = 0;
    const std::vector<uint8_t> rgba = m_engine->renderer().readFrame(width, height);
    const std::string file = (std::filesystem::path(m_shotsDir) / (name + ".png")).string();
    std::string error;
    // The frame waits for it: both cores deflate it.
    if (!engine::PngWriter::savePngAtomically(file, width, height, rgba, error,
                                              {m_engine->offscreenPictures().durability(), kShotThreads})) {
        m_engine->log().warning("Could not write the picture %s: %s", file.c_str(), error.c_str());
        return;
    }
    m_engine->events().emit({"shot", {{"file", file}}});
}

void Session::dump() {
    // Without a trace there is nowhere to write the state, and the call does nothing.
    if (m_trace)
        m_trace->writeState(m_game.globals(), m_engine->director().runningScene());
}

}  // namespace runner
