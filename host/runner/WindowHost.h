#pragma once

#include "runner/SurfaceBits.h"

#include <functional>
#include <memory>
#include <string>

#include "runner/FixedStepClock.h"
#include "runner/TitleNotice.h"
#include "runner/WindowEvents.h"

struct SDL_Window;

namespace engine {
class Director;
class SdlRenderer;
}  // namespace engine

namespace runner {

class FrameTimes;
struct Script;

struct WindowOptions {
    int width = 1024;
    int height = 768;
    const char* title = "Pyjama Party";
    SurfaceBits surface;
    FixedStepOptions steps;
    float aspect = 0;  // the picture's shape, as its renderer is asked to keep it; 0: it fills the window
    bool fullScreen = false;
    std::string iconFile;  // a PNG; empty or unreadable: the desktop's own icon for a window
    // Called once the first frame is on the screen, for what need not hold it back.
    std::function<void()> firstFrameShown;
};

// The desktop window and its main loop: the mouse is the finger, Escape and Backspace the back key, F11
// full screen; minimising or losing focus sends the game to the background. Owns the SDL window.
// Window points reach the game through the picture's area (WindowEvents).
class WindowHost {
public:
    // Null, with the reason in error, when no window can be opened (no display).
    static std::unique_ptr<WindowHost> open(WindowOptions options, std::string& error);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    [[nodiscard]] SDL_Window* window() const { return m_window; }
    // Runs frames until the window is closed. Input and frames go to target (the session, or a recorder
    // in front of it). frameTimes, when given, gets the time of each frame's steps, drawing and showing.
    void run(ScriptTarget& target, engine::Director& director, engine::SdlRenderer& screen,
             FrameTimes* frameTimes);
    // Plays script on target at the real pace, one drawn frame per step, until it ends or the window is
    // closed.
    void play(const Script& script, ScriptTarget& target, engine::Director& director,
              engine::SdlRenderer& screen, FrameTimes* frameTimes);
    // Shows words in the title for a few seconds (TitleNotice) while run() turns.
    void notice(const std::string& words);

private:
    WindowHost(SDL_Window* window, WindowOptions options)
        : m_window(window), m_options(std::move(options)), m_notice(window, m_options.title) {}

    // Once the first frame is shown: the icon, then firstFrameShown.
    void tellFirstFrameShown();
    // The window's events for target; the window goes full screen first when asked to.
    WindowEvents eventsFor(ScriptTarget& target);

    SDL_Window* m_window;
    WindowOptions m_options;
    TitleNotice m_notice;
};

}  // namespace runner
