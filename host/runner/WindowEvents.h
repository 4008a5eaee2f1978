#pragma once

#include <cstdint>

#include "engine/input/InputDispatcher.h"

struct SDL_Window;
union SDL_Event;

namespace engine {
class Director;
}

namespace runner {

class ScriptRecorder;
class ScriptTarget;

// Turns the window's SDL events into the target's calls: the left button is the finger, Escape and
// Backspace release the back key, F11 toggles full screen, minimising, hiding (a browser's tab) or losing
// focus is the background.
// Keeps the director (and the recorder) told of the window's size. Owns nothing.
class WindowEvents {
public:
    WindowEvents(ScriptTarget& target, engine::Director& director, ScriptRecorder* recorder,
                 SDL_Window* window);
    // False once the window is closed.
    bool handle(const SDL_Event& event);

private:
    void press(engine::TouchPhase phase, int x, int y);
    void handleWindowEvent(uint8_t kind);
    void setBackground(bool background);
    void toggleFullScreen();
    void updateWindowSize();

    ScriptTarget& m_target;
    engine::Director& m_director;
    ScriptRecorder* m_recorder;
    SDL_Window* m_window;
    bool m_pressed = false;
    bool m_inBackground = false;
};

}  // namespace runner
