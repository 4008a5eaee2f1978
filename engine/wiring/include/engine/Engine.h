#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/core/RandomSource.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneContext.h"
#include "engine/services/Durability.h"
#include "engine/services/FontBackend.h"

namespace engine {

class Audio;

struct EngineOptions {
    std::string resourcesDir = ".";              // first search path (the asset pack root)
    std::string writableDir = ".";               // settings store and screenshots
    std::unique_ptr<AudioBackend> audioBackend;  // null: the silent backend
    std::unique_ptr<Renderer> renderer;          // null: a renderer that draws nothing
    std::unique_ptr<RandomSource> random;        // null: the C library's arc4random
    std::unique_ptr<ImageDecoder> imageDecoder;  // null: no image file decodes
    std::unique_ptr<FontBackend> fontBackend;    // null: no font opens, labels stay empty
    bool printsDebugLog = true;                  // false: debug lines are traced, not printed
    Durability writes = Durability::Synced;      // of the settings store and the pictures saved
};

// Owns all engine state: one of each part, wired together. It stands above every layer, whose pieces
// reach it through their contexts (SceneContext and those below it); the game reaches it through a node
// (Node::engine()), or through current() where it has nothing else to go by. Tests make a fresh one each.
class Engine final : public SceneContext {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();

    // The engine made last of those alive (hasCurrent() says whether there is one).
    [[nodiscard]] static Engine& current() { return SceneContext::current().engine(); }

    EventHub& events() override { return *m_events; }
    Log& log() override { return *m_log; }
    FileLookup& files() override { return *m_files; }
    SettingsStore& store() override { return *m_store; }
    ImageCache& images() override { return *m_images; }
    FontCache& fonts() override { return *m_fonts; }
    Audio& audio() { return *m_audio; }
    RandomSource& random() { return *m_random; }
    ReleasePool& releasePool() override { return *m_releasePool; }
    Scheduler& scheduler() override { return *m_scheduler; }
    ActionManager& actions() override { return *m_actions; }
    InputDispatcher& input() override { return *m_input; }
    Renderer& renderer() override { return *m_renderer; }
    Director& director() override { return *m_director; }
    OffscreenPictures& offscreenPictures() override { return *m_offscreenPictures; }
    ParticleShare& particleShare() override { return *m_particleShare; }
    Engine& engine() override { return *this; }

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
    std::unique_ptr<OffscreenPictures> m_offscreenPictures;  // after the renderer, whose picture it saves
    std::unique_ptr<ParticleShare> m_particleShare;
    std::unique_ptr<Director> m_director;
};

}  // namespace engine
