/*
 * Translates SDL events into calls on the target, keeping just enough state to make them
 * consistent. m_pressed ties moves and releases to a press seen earlier, and m_inBackground folds
 * several window events into one change. Size changes go to the director and the recorder instead
 * of the target.
 */
#include "runner/WindowEvents.h"

#include <SDL.h>

#include "engine/scene/Director.h"
#include "runner/ScriptRecorder.h"
#include "runner/ScriptTarget.h"

namespace runner {

WindowEvents::WindowEvents(ScriptTarget& target, engine::Director& director, ScriptRecorder* recorder,
                           SDL_Window* window)
    : m_target(target), m_director(director), m_recorder(recorder), m_window(window) {
    // Passes the size on at once, so the director has it before the first size event arrives.
    updateWindowSize();
}

bool WindowEvents::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                press(engine::TouchPhase::Began, event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            // A finger has no hover, so the mouse's movement counts only while the left button is
            // held.
            if (m_pressed)
                press(engine::TouchPhase::Moved, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            // A release whose press was not seen here is dropped, so the target gets no Ended
            // without a Began.
            if (event.button.button == SDL_BUTTON_LEFT && m_pressed)
                press(engine::TouchPhase::Ended, event.button.x, event.button.y);
            break;
        case SDL_KEYUP:
            // Acts on the release, which does not repeat, so holding the key down gives one back
            // key.
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_BACKSPACE)
                m_target.backKey();
            break;
        case SDL_KEYDOWN:
            // A held key sends repeated key-down events; without this test full screen would flip
            // back and forth.
            if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
                toggleFullScreen();
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window.event);
            break;
        default:
            break;
    }
    return true;
}

void WindowEvents::press(engine::TouchPhase phase, int x, int y) {
    // Began and Moved leave the finger down; Ended lifts it.
    m_pressed = phase != engine::TouchPhase::Ended;
    m_target.touch(phase, {static_cast<float>(x), static_cast<float>(y)});
}

void WindowEvents::handleWindowEvent(uint8_t kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            updateWindowSize();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            setBackground(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            setBackground(false);
            break;
        default:
            break;
    }
}

void WindowEvents::setBackground(bool background) {
    // Minimising can bring both a focus loss and a minimised event. The first changes the state
    // and the second stops here, so the target hears of each change once.
    if (background == m_inBackground)
        return;
    m_inBackground = background;
    if (background)
        m_target.enterBackground();
    else
        m_target.enterForeground();
}

void WindowEvents::toggleFullScreen() {
    // The desktop flag contains the plain full-screen bit, so either kind of full screen counts
    // and is left by the toggle.
    const bool full = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(m_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void WindowEvents::updateWindowSize() {
    int w = 0, h = 0;
    // This size is in the same units as the mouse positions; on a high-density display the
    // drawable surface can have more pixels.
    SDL_GetWindowSize(m_window, &w, &h);
    const engine::Size size{static_cast<float>(w), static_cast<float>(h)};
    m_director.setFrameSize(size);
    if (m_recorder)
        m_recorder->setWindowSize(size);
}

}  // namespace runner
