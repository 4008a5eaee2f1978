#include "engine/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/core/ArcRandom.h"
#include "engine/core/EventHub.h"
#include "engine/core/Log.h"
#include "engine/core/ReleasePool.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/InputDispatcher.h"
#include "engine/scene/OffscreenPictures.h"
#include "engine/scene/ParticleShare.h"
#include "engine/scene/Scheduler.h"
#include "engine/services/FileLookup.h"
#include "engine/services/FontCache.h"
#include "engine/services/ImageCache.h"
#include "engine/services/SettingsStore.h"

namespace engine {

Engine::Engine(EngineOptions options) {
    m_events = std::make_unique<EventHub>();
    m_log = std::make_unique<Log>(*m_events, options.printsDebugLog);
    m_files = std::make_unique<FileLookup>(options.resourcesDir, options.writableDir);
    m_files->removeWriteLeftovers();
    m_store = std::make_unique<SettingsStore>(m_files->writablePath("settings.xml"), *m_events, *m_log);
    m_store->deferWrites();
    m_store->setDurability(options.writes);
    m_renderer = options.renderer ? std::move(options.renderer) : std::make_unique<NullRenderer>();
    m_renderer->setLog(m_log.get());
    m_images = std::make_unique<ImageCache>(std::move(options.imageDecoder), *m_files, *m_events, *m_log,
                                            *m_renderer);
    m_fonts = std::make_unique<FontCache>(std::move(options.fontBackend), *m_files, *m_events, *m_log);
    m_audio = std::make_unique<Audio>(std::move(options.audioBackend), *m_files, *m_events, *m_log);
    m_random = options.random ? std::move(options.random) : std::make_unique<ArcRandom>();
    m_releasePool = std::make_unique<ReleasePool>();
    m_scheduler = std::make_unique<Scheduler>();
    m_actions = std::make_unique<ActionManager>();
    m_input = std::make_unique<InputDispatcher>(*this);
    m_offscreenPictures = std::make_unique<OffscreenPictures>();
    m_offscreenPictures->setDurability(options.writes);
    m_particleShare = std::make_unique<ParticleShare>();
    m_director = std::make_unique<Director>(*this);
}

Engine::~Engine() {
    // While the renderer is there to give up a picture still to be saved.
    m_offscreenPictures->finish();
    // Scenes first, then whatever actions, timers and the pool still hold: destructors of the nodes they
    // let go of reach the other parts, which must all still be there.
    m_director->endAllScenes();
    while (m_releasePool->size() > 0 || m_actions->hasEntries() || m_scheduler->hasEntries()) {
        m_actions->clear();
        m_scheduler->clear();
        m_releasePool->drain();
    }
    // The parts go in reverse declaration order after this; a node that dies with one of them (held by
    // an input listener, say) must not reach into the half-destroyed engine.
    close();
}

}  // namespace engine
