#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "runner/SurfaceBits.h"

namespace runner {

// Tells the person at the window: a few words in its title for a moment, and line on stderr.
using Notice = std::function<void(const std::string& words, const std::string& line)>;

// The seam between the program and the game: what the host calls, on the main thread, once the engine
// is current. The program plugs the game in through it; tests plug in the engine demo.
class GameEntry {
public:
    virtual ~GameEntry() = default;
    // Builds and runs the first scene. sceneName is empty (the normal start) or one of sceneNames().
    virtual void start(const std::string& sceneName) = 0;
    // The names --scene accepts, to open one scene directly while working on it.
    [[nodiscard]] virtual std::vector<std::string> sceneNames() const { return {}; }
    // The window was minimised or lost focus / is back.
    virtual void onEnteredBackground() = 0;
    virtual void onWillEnterForeground() = 0;
    // What the game asks of the window's drawing surface, before the window is made.
    [[nodiscard]] virtual SurfaceBits renderSurface() const { return {}; }
    // A person plays in the window (neither a script nor headless): what they make may be kept where the
    // desktop keeps such things, and notice tells them so. Called once the game has started; notice
    // serves as long as the game runs.
    virtual void playedByPerson(Notice /*notice*/) {}
    // The process-wide game state written in the trace's "state" line.
    [[nodiscard]] virtual std::vector<engine::EventField> globals() const { return {}; }
};

// Defined by the program (host/app/), which plugs the game in.
std::unique_ptr<GameEntry> makeGameEntry();

}  // namespace runner
