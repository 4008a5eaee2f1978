#include "runner/FullScreen.h"

#include <SDL.h>

namespace runner {

void FullScreen::toggle() {
    if (m_on)
        leave();
    else
        enter();
}

void FullScreen::enter() {
    m_sizedByHand = unmanaged();
    SDL_Rect screen{};
    if (m_sizedByHand && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(m_window), &screen) == 0) {
        SDL_GetWindowPosition(m_window, &m_windowed.x, &m_windowed.y);
        SDL_GetWindowSize(m_window, &m_windowed.w, &m_windowed.h);
        SDL_SetWindowPosition(m_window, screen.x, screen.y);
        SDL_SetWindowSize(m_window, screen.w, screen.h);
    } else {
        m_sizedByHand = false;
    }
    SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    m_on = true;
}

void FullScreen::leave() {
    SDL_SetWindowFullscreen(m_window, 0);
    if (m_sizedByHand) {
        SDL_SetWindowSize(m_window, m_windowed.w, m_windowed.h);
        SDL_SetWindowPosition(m_window, m_windowed.x, m_windowed.y);
    }
    m_on = false;
}

// A window manager puts its frame's extents on the window it frames (the EWMH's _NET_FRAME_EXTENTS, which
// SDL reads); a window nobody frames has none. Positions and sizes are the program's own only on X.
bool FullScreen::unmanaged() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || SDL_strcmp(driver, "x11") != 0)
        return false;
    int top = 0, left = 0, bottom = 0, right = 0;
    return SDL_GetWindowBordersSize(m_window, &top, &left, &bottom, &right) == 0 && top == 0 && left == 0 &&
           bottom == 0 && right == 0;
}

}  // namespace runner
