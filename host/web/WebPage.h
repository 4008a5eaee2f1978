#pragma once

#include <memory>
#include <string>

#include "app/AppGameEntry.h"

union SDL_Event;

namespace engine {
class SdlRenderer;
}

namespace runner {
class Session;
class WindowEvents;
class WindowHost;
class WindowLoop;
}  // namespace runner

class PageTarget;
class StoreSync;

// The game in a browser page: the page's canvas is the window, each animation frame is a turn of the
// window's loop, the settings store lives in the writable folder the page keeps in the browser's storage,
// and the page's test hook is told the running scene. Lives as long as the page.
class WebPage {
public:
    static constexpr const char* kResourcesDir = "/Resources";
    static constexpr const char* kWritableDir = "/store";

    // Null, with the reason in error, when the canvas or the game cannot start.
    static std::unique_ptr<WebPage> open(std::string& error);
    ~WebPage();
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;

    // One animation frame; false once the page is closing.
    bool turn();
    // The browser's back button.
    void backKey();
    // The device turned upright (the game waits behind the page's picture) or sideways.
    void setUpright(bool upright);

private:
    WebPage();
    bool start(std::string& error);
    void tellPage();
    static int handleAtOnce(void* page, SDL_Event* event);

    AppGameEntry m_game;
    std::unique_ptr<runner::WindowHost> m_window;
    engine::SdlRenderer* m_screen = nullptr;  // owned by the session's engine
    std::unique_ptr<runner::Session> m_session;
    std::unique_ptr<PageTarget> m_target;
    std::unique_ptr<runner::WindowEvents> m_events;
    std::unique_ptr<runner::WindowLoop> m_loop;
    std::unique_ptr<StoreSync> m_storeSync;
    std::string m_scene;
};
