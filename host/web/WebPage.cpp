#include "web/WebPage.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/sdl/SdlMixerBackend.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/services/SettingsStore.h"
#include "runner/Session.h"
#include "runner/WindowEvents.h"
#include "runner/WindowHost.h"
#include "runner/WindowLoop.h"
#include "web/PageScript.h"
#include "web/PageTarget.h"
#include "web/StoreSync.h"
#include "web/WebHostBridge.h"

WebPage::WebPage() : m_game(std::make_unique<WebHostBridge>()) {}

WebPage::~WebPage() {
    SDL_SetEventFilter(nullptr, nullptr);
}

std::unique_ptr<WebPage> WebPage::open(std::string& error) {
    std::unique_ptr<WebPage> page(new WebPage());
    if (!page->start(error))
        return nullptr;
    return page;
}

bool WebPage::start(std::string& error) {
    runner::WindowOptions windowOptions;
    windowOptions.surface = m_game.renderSurface();
    m_window = runner::WindowHost::open(windowOptions, error);
    if (!m_window)
        return false;
    engine::SdlRendererOptions screenOptions;
    // The browser's animation frames pace the page already.
    screenOptions.vsync = false;
    std::unique_ptr<engine::SdlRenderer> renderer =
        engine::SdlRenderer::forWindow(m_window->window(), screenOptions);
    if (!renderer) {
        error = "cannot draw in the page";
        return false;
    }
    m_screen = renderer.get();
    std::string soundError;
    std::unique_ptr<engine::SdlMixerBackend> sound = engine::SdlMixerBackend::open({}, soundError);
    const bool silent = !sound;

    runner::SessionOptions setup;
    setup.engine.resourcesDir = kResourcesDir;
    setup.engine.writableDir = kWritableDir;
    setup.engine.renderer = std::move(renderer);
    setup.engine.audioBackend = std::move(sound);
    m_session = runner::Session::start(std::move(setup), m_game, error);
    if (!m_session)
        return false;
    if (silent)
        m_session->engine().log().warning("No sound device (%s): playing silently", soundError.c_str());

    engine::Director& director = m_session->engine().director();
    m_target = std::make_unique<PageTarget>(*m_session);
    m_events = std::make_unique<runner::WindowEvents>(*m_target, m_window->window());
    m_loop = std::make_unique<runner::WindowLoop>(*m_session, director, *m_screen, *m_events,
                                                  runner::FixedStepOptions{}, nullptr);
    m_storeSync = std::make_unique<StoreSync>(m_session->engine().store().filePath());
    SDL_SetEventFilter(&WebPage::handleAtOnce, this);
    tellPage();
    return true;
}

bool WebPage::turn() {
    const bool open = m_loop->turn() != runner::WindowLoop::Turn::Closed;
    tellPage();
    return open;
}

void WebPage::backKey() {
    m_session->backKey();
}

void WebPage::setUpright(bool upright) {
    m_target->setUpright(upright);
    tellPage();
}

void WebPage::tellPage() {
    m_storeSync->check();
    const engine::Director& director = m_session->engine().director();
    const auto frame = static_cast<double>(director.frameCount());
    pp_page_turned(frame, director.isPaused() ? 1 : 0);
    const std::string scene = director.runningSceneName();
    if (scene == m_scene)
        return;
    m_scene = scene;
    pp_page_scene_entered(m_scene.c_str(), frame);
}

// A hidden page gets no animation frames, so its visibility and focus are handled as they come, not at
// the next turn: the game pauses, its sound stops and its store is written and kept before the tab sleeps.
// A page never closes itself: the quit SDL sends as the browser leaves it is dropped, so a page the
// browser keeps and shows again (going back to it) still plays. A new size of the canvas goes the usual
// way, past SDL's renderer, which sets its drawing area to it.
int WebPage::handleAtOnce(void* page, SDL_Event* event) {
    if (event->type == SDL_QUIT)
        return 0;
    if (event->type != SDL_WINDOWEVENT || event->window.event == SDL_WINDOWEVENT_RESIZED ||
        event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        return 1;
    auto& self = *static_cast<WebPage*>(page);
    self.m_events->handle(*event);
    self.tellPage();
    return 0;
}
