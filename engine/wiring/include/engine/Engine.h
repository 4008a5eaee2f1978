#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/core/RandomSource.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Renderer.h"
#include "engine/services/FontBackend.h"

namespace engine {

class ActionManager;
class Audio;
class Director;
class EventHub;
class FileLookup;
class FontCache;
class ImageCache;
class InputDispatcher;
class Log;
class ReleasePool;
class Scheduler;
class SettingsStore;

struct EngineOptions {
    std::string resourcesDir = ".";              // first search path (the asset pack root)
    std::string writableDir = ".";               // settings store and screenshots
    std::unique_ptr<AudioBackend> audioBackend;  // null: the silent backend
    std::unique_ptr<Renderer> renderer;          // null: a renderer that draws nothing
    std::unique_ptr<RandomSource> random;        // null: the C library's arc4random
    std::unique_ptr<ImageDecoder> imageDecoder;  // null: no image file decodes
    std::unique_ptr<FontBackend> fontBackend;    // null: no font opens, labels stay empty
    bool printsDebugLog = true;                  // false: debug lines are traced, not printed
};

// Owns all engine state. Exactly one is current at a time (the one most recently made and still alive);
// the game reaches the engine through current(). Tests make a fresh one each.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool hasCurrent();

    EventHub& events() { return *m_events; }
    Log& log() { return *m_log; }
    FileLookup& files() { return *m_files; }
    SettingsStore& store() { return *m_store; }
    ImageCache& images() { return *m_images; }
    FontCache& fonts() { return *m_fonts; }
    Audio& audio() { return *m_audio; }
    RandomSource& random() { return *m_random; }
    ReleasePool& releasePool() { return *m_releasePool; }
    Scheduler& scheduler() { return *m_scheduler; }
    ActionManager& actions() { return *m_actions; }
    InputDispatcher& input() { return *m_input; }
    Renderer& renderer() { return *m_renderer; }
    Director& director() { return *m_director; }

private:
    // Declaration order is construction order; the director (and so every scene) goes first on teardown.
    std::unique_ptr<EventHub> m_events;
    std::unique_ptr<Log> m_log;
    std::unique_ptr<FileLookup> m_files;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<Renderer> m_renderer;  // before the image cache, whose textures it keeps
    std::unique_ptr<ImageCache> m_images;
    std::unique_ptr<FontCache> m_fonts;
    std::unique_ptr<Audio> m_audio;
    std::unique_ptr<RandomSource> m_random;
    std::unique_ptr<ReleasePool> m_releasePool;
    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<ActionManager> m_actions;
    std::unique_ptr<InputDispatcher> m_input;
    std::unique_ptr<Director> m_director;
    Engine* m_previous = nullptr;
};

}  // namespace engine
