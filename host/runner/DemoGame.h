#pragma once

#include "runner/GameEntry.h"

namespace engine {
class Engine;
}

namespace runner {

// A small scene of the engine (moving sprites and a label; a tap makes the ball jump there), run until
// the game's start-up is plugged in. Scene name for --scene: "demo".
class DemoGame : public GameEntry {
public:
    void start(const std::string& sceneName) override;
    [[nodiscard]] std::vector<std::string> sceneNames() const override { return {"demo"}; }
    void onEnteredBackground() override;
    void onWillEnterForeground() override;
    [[nodiscard]] std::vector<engine::EventField> globals() const override;

private:
    engine::Engine* m_engine = nullptr;  // the one it started in
    long long m_taps = 0;
};

}  // namespace runner
