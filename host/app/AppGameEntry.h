#pragma once

#include "game/DesktopHostBridge.h"
#include "runner/DemoGame.h"
#include "runner/GameEntry.h"

// The game plugged into the program: installs the desktop host bridge, makes the application object and
// runs its launch, and forwards the window's background and foreground to it. --scene opens one of the
// game's scenes directly instead of the splash, or "demo", the engine demo.
class AppGameEntry : public runner::GameEntry {
public:
    ~AppGameEntry() override;
    void start(const std::string& sceneName) override;
    [[nodiscard]] std::vector<std::string> sceneNames() const override;
    void onEnteredBackground() override;
    void onWillEnterForeground() override;
    [[nodiscard]] runner::SurfaceBits renderSurface() const override;
    [[nodiscard]] std::vector<engine::EventField> globals() const override;

private:
    DesktopHostBridge m_bridge;
    runner::DemoGame m_demo;
    bool m_runsDemo = false;
};
