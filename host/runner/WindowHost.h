#pragma once

#include "runner/SurfaceBits.h"

#include <memory>
#include <string>

#include "runner/FixedStepClock.h"

struct SDL_Window;

namespace engine {
class Director;
class SdlRenderer;
}  // namespace engine

namespace runner {

class FrameTimes;
class ScriptRecorder;
class ScriptTarget;
struct Script;

struct WindowOptions {
    int width = 1024;
    int height = 768;
    const char* title = "Pyjama Party";
    SurfaceBits surface;
    FixedStepOptions steps;
};

// The desktop window and its main loop: the mouse is the finger, Escape and Backspace the back key, F11
// full screen; minimising or losing focus sends the game to the background. Owns the SDL window.
class WindowHost {
public:
    // Null, with the reason in error, when no window can be opened (no display).
    static std::unique_ptr<WindowHost> open(WindowOptions options, std::string& error);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    [[nodiscard]] SDL_Window* window() const { return m_window; }
    // Runs frames until the window is closed. Input and frames go to target (the session, or a recorder
    // in front of it); recorder, when there is one, is told the window's size.
    // frameTimes, when given, gets the time of each frame's steps, drawing and showing.
    void run(ScriptTarget& target, engine::Director& director, engine::SdlRenderer& screen,
             ScriptRecorder* recorder, FrameTimes* frameTimes);
    // Plays script on target at the real pace, one drawn frame per step, until it ends or the window is
    // closed.
    void play(const Script& script, ScriptTarget& target, engine::Director& director,
              engine::SdlRenderer& screen, FrameTimes* frameTimes);

private:
    WindowHost(SDL_Window* window, WindowOptions options) : m_window(window), m_options(options) {}

    SDL_Window* m_window;
    WindowOptions m_options;
};

}  // namespace runner
