#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/EventHub.h"
#include "engine/core/ScriptedRandom.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/scene/Director.h"
#include "engine/sdl/SdlDecoders.h"

namespace engine::testing {

inline constexpr float frameTime = 1.0f / 60.0f;

// A fresh engine per test: writable folder in a temp directory, recording renderer, scripted randomness,
// the SDL decoders, and a log of every event emitted.
class TestEngine : public ::testing::Test {
protected:
    TestEngine()
        : m_writableDir(makeTempDir()),
          m_engine(withSdlDecoders(options(m_writableDir, m_renderer, m_random))) {
        m_engine.events().addListener([this](const Event& event) { m_events.push_back(event); });
    }
    ~TestEngine() override { std::filesystem::remove_all(m_writableDir); }

    Director& director() { return m_engine.director(); }
    void stepFrames(int frames) {
        for (int i = 0; i < frames; ++i)
            director().step(frameTime);
    }
    // The events of one kind, in order.
    [[nodiscard]] std::vector<Event> eventsOfKind(const std::string& kind) const {
        std::vector<Event> found;
        for (const Event& event : m_events)
            if (event.kind == kind)
                found.push_back(event);
        return found;
    }

    std::string m_writableDir;
    std::vector<Event> m_events;              // before the engine: it outlives whatever the engine emits
    RecordingRenderer* m_renderer = nullptr;  // owned by m_engine
    ScriptedRandom* m_random = nullptr;       // owned by m_engine; script() sets the test's own values
    Engine m_engine;

private:
    static std::string makeTempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "scene-core-XXXXXX").string();
        return mkdtemp(pattern.data());
    }
    static EngineOptions options(const std::string& writableDir, RecordingRenderer*& renderer,
                                 ScriptedRandom*& random) {
        EngineOptions options;
        options.resourcesDir = writableDir;
        options.writableDir = writableDir;
        auto recording = std::make_unique<RecordingRenderer>();
        renderer = recording.get();
        options.renderer = std::move(recording);
        auto scripted = std::make_unique<ScriptedRandom>(std::vector<uint32_t>{4, 8, 15, 16, 23, 42});
        random = scripted.get();
        options.random = std::move(scripted);
        return options;
    }
};

}  // namespace engine::testing
