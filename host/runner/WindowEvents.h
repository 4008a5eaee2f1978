#pragma once

#include <cstdint>
#include <map>

#include "engine/render/PictureArea.h"
#include "engine/scene/InputDispatcher.h"
#include "runner/FullScreen.h"

struct SDL_Window;
struct SDL_TouchFingerEvent;
union SDL_Event;

namespace runner {

class ScriptTarget;

// Turns the window's SDL events into the target's calls, points in the 1024x768 space of scripts: the
// game's picture keeps its shape in the window (aspect, as the renderer draws it; 0: it fills the
// window) and points are taken through it. A press on a border touches nothing; a finger dragged off the
// picture stays at its edge. The left button is a finger, and so is each finger on a touch screen, with a
// touch id of its own; Escape and Backspace release the back key, F11 toggles full screen, minimising,
// hiding (a browser's tab) or losing focus is the background. Owns nothing.
class WindowEvents {
public:
    WindowEvents(ScriptTarget& target, SDL_Window* window, float aspect = 0);
    // False once the window is closed.
    bool handle(const SDL_Event& event);
    // As F11 does.
    void toggleFullScreen() { m_fullScreen.toggle(); }

private:
    void press(engine::TouchPhase phase, int x, int y);
    void finger(engine::TouchPhase phase, const SDL_TouchFingerEvent& finger);
    [[nodiscard]] int freeTouchId() const;
    [[nodiscard]] bool onPicture(int x, int y) const;
    [[nodiscard]] engine::Vec2 scriptPoint(int x, int y) const;
    void handleWindowEvent(uint8_t kind);
    void setBackground(bool background);
    void updatePictureArea();

    ScriptTarget& m_target;
    SDL_Window* m_window;
    float m_aspect;
    FullScreen m_fullScreen;
    engine::PictureArea m_picture;  // in window points
    bool m_pressed = false;
    std::map<int64_t, int> m_fingers;  // SDL's finger id -> its touch id, while the finger is down
    bool m_inBackground = false;
};

}  // namespace runner
