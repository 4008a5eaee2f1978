#pragma once

#include <SDL_rect.h>

struct SDL_Window;

namespace runner {

// The window's full screen, toggled by F11: the desktop's own full-screen state. An X display without a
// window manager never answers the request for it, though SDL then takes the window for as large as the
// screen; there the window is also moved and sized to cover its screen, and put back as it was on leaving.
// Owns nothing.
class FullScreen {
public:
    explicit FullScreen(SDL_Window* window) : m_window(window) {}
    void toggle();
    [[nodiscard]] bool isOn() const { return m_on; }

private:
    void enter();
    void leave();
    // No window manager frames the window, as far as SDL can tell.
    [[nodiscard]] bool unmanaged() const;

    SDL_Window* m_window;
    bool m_on = false;
    bool m_sizedByHand = false;
    SDL_Rect m_windowed{};  // the window before it was sized by hand
};

}  // namespace runner
