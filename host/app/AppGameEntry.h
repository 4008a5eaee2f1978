#pragma once

#include <memory>

#include "game/DesktopHostBridge.h"
#include "runner/DemoGame.h"
#include "runner/GameEntry.h"

// The game plugged into the program: installs the host bridge, makes the application object and runs its
// launch, and forwards the window's background and foreground to it. --scene opens one of the game's
// scenes directly instead of the splash, or "demo", the engine demo.
class AppGameEntry : public runner::GameEntry {
public:
    // The desktop's bridge answers the game's calls out to its host.
    AppGameEntry();
    // bridge answers them for a host that brings its own.
    explicit AppGameEntry(std::unique_ptr<HostBridge> bridge) : m_bridge(std::move(bridge)) {}
    ~AppGameEntry() override;
    void start(const std::string& sceneName) override;
    [[nodiscard]] std::vector<std::string> sceneNames() const override;
    void onEnteredBackground() override;
    void onWillEnterForeground() override;
    [[nodiscard]] runner::SurfaceBits renderSurface() const override;
    // The desktop's bridge keeps the player's shared pictures in their pictures folder.
    void playedByPerson(runner::Notice notice) override;
    [[nodiscard]] std::vector<engine::EventField> globals() const override;

private:
    std::unique_ptr<HostBridge> m_bridge;
    DesktopHostBridge* m_desktop = nullptr;  // m_bridge, when it is the desktop's
    runner::DemoGame m_demo;
    bool m_runsDemo = false;
};
