#pragma once

#include "engine/services/ServiceContext.h"

namespace engine {

class ActionManager;
class Director;
class Engine;
class FontCache;
class ImageCache;
class InputDispatcher;
class OffscreenPictures;
struct ParticleShare;
class Renderer;
class Scheduler;
class SettingsStore;

// One engine as the scene's pieces reach it: a node keeps the context that was current when it was made
// and reaches the engine's parts through it, as do the director and the input dispatcher.
class SceneContext : public ServiceContext {
public:
    // Every context is an engine's, and so a context of every layer.
    [[nodiscard]] static SceneContext& current() {
        return static_cast<SceneContext&>(CoreContext::current());
    }

    virtual ImageCache& images() = 0;
    virtual FontCache& fonts() = 0;
    virtual SettingsStore& store() = 0;
    virtual Renderer& renderer() = 0;
    virtual Scheduler& scheduler() = 0;
    virtual ActionManager& actions() = 0;
    virtual InputDispatcher& input() = 0;
    virtual Director& director() = 0;
    virtual OffscreenPictures& offscreenPictures() = 0;
    virtual ParticleShare& particleShare() = 0;
    // The whole, which stands above the scene, for the game (Node::engine()).
    virtual Engine& engine() = 0;

protected:
    SceneContext() = default;
    ~SceneContext() = default;
};

}  // namespace engine
