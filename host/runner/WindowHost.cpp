#include "runner/WindowHost.h"

#include <SDL.h>
#include <SDL_image.h>

#include <utility>

#include "engine/scene/Director.h"
#include "engine/sdl/SdlRenderer.h"
#include "runner/FirstWindowSize.h"
#include "runner/PacedTarget.h"
#include "runner/Script.h"
#include "runner/ScriptPlayer.h"
#include "runner/ScriptTarget.h"
#include "runner/WindowEvents.h"
#include "runner/WindowLoop.h"

namespace runner {

namespace {

// Without a display SDL falls back to drivers that show nothing; a window there is no window, unless
// SDL_VIDEODRIVER asked for that driver.
bool showsNothingUnasked(const char* driver) {
    const bool invisible =
        driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // With the driver "dummy" and the variable unset this is true and the window is refused; with
    // SDL_VIDEODRIVER=dummy it is false. A null driver also gives false, before the comparison
    // could read it.
    return invisible && !(asked && SDL_strcasecmp(asked, driver) == 0);
}

// Asked before the window exists, as the accelerated renderer's context is made with it.
void requestSurface(const SurfaceBits& bits) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, bits.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, bits.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, bits.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, bits.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bits.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, bits.stencil);
}

// The window does without one it cannot read.
void setIcon(SDL_Window* window, const std::string& file) {
    if (file.empty())
        return;
    if (SDL_Surface* icon = IMG_Load(file.c_str())) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
}

}  // namespace

std::unique_ptr<WindowHost> WindowHost::open(WindowOptions options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (showsNothingUnasked(SDL_GetCurrentVideoDriver())) {
        error = "no display";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    requestSurface(options.surface);
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        usable = {};
    const FirstWindowSize size = FirstWindowSize::within(options.width, options.height, usable.w, usable.h);
    // Full screen, when asked for, comes as F11's does, where the window can leave it the same way.
    SDL_Window* window =
        SDL_CreateWindow(options.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                         size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    return std::unique_ptr<WindowHost>(new WindowHost(window, std::move(options)));
}

WindowHost::~WindowHost() {
    // The window needs the video subsystem, so it is destroyed before that is released.
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void WindowHost::run(ScriptTarget& target, engine::Director& director, engine::SdlRenderer& screen,
                     FrameTimes* frameTimes) {
    WindowEvents translator = eventsFor(target);
    WindowLoop loop(target, director, screen, translator, m_options.steps, frameTimes);
    tellFirstFrameShown();
    for (WindowLoop::Turn turn = loop.turn(); turn != WindowLoop::Turn::Closed; turn = loop.turn()) {
        m_notice.update(SDL_GetTicks64());
        // Nothing was due yet: give the time back instead of spinning.
        if (turn == WindowLoop::Turn::Idle)
            SDL_Delay(1);
    }
}

WindowEvents WindowHost::eventsFor(ScriptTarget& target) {
    WindowEvents events(target, m_window, m_options.aspect);
    if (m_options.fullScreen)
        events.toggleFullScreen();
    return events;
}

void WindowHost::tellFirstFrameShown() {
    // The icon too waits for the first frame: reading it took a third of a millisecond before.
    setIcon(m_window, m_options.iconFile);
    if (m_options.firstFrameShown)
        std::exchange(m_options.firstFrameShown, {})();
}

void WindowHost::notice(const std::string& words) {
    m_notice.show(words, SDL_GetTicks64());
}

void WindowHost::play(const Script& script, ScriptTarget& target, engine::Director& director,
                      engine::SdlRenderer& screen, FrameTimes* frameTimes) {
    WindowEvents translator = eventsFor(target);
    WindowLoop::showFirstFrame(director, screen);
    tellFirstFrameShown();
    PacedTarget paced(target, director, screen, translator, frameTimes);
    ScriptPlayer(paced).play(script);
}

}  // namespace runner
