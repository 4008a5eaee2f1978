#pragma once

#include <functional>

namespace engine {
class Scene;
}

// What the application asks of the render surface.
struct RenderSurfaceRequest {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

// The single application object: created once by the library's initialisation entry and kept for the
// process. The host forwards the engine's life-cycle events to it, on the main thread.
class AppDelegate {
public:
    // The library's initialisation entry: logs under the tag "main" and makes the application object.
    static AppDelegate& initialise();
    // Null before initialise().
    static AppDelegate* instance();

    [[nodiscard]] static RenderSurfaceRequest renderSurfaceRequest() { return {}; }
    // The launch sequence; always true.
    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    // What the launch runs as its first scene (the splash unless told otherwise, e.g. by a debug option).
    void setFirstScene(std::function<engine::Scene*()> makeScene) { m_makeFirstScene = std::move(makeScene); }

private:
    AppDelegate() = default;
    static void chooseLanguage();
    static void clearSkeletonCacheRecords();
    // Clears every cached-atlas flag; the other keys stay as they are. next: the counter found.
    static void resetDamagedSkeletonCache(int next);
    static void resetSkeletonCacheCounters();
    static void loadLocalizedText();

    std::function<engine::Scene*()> m_makeFirstScene;
};
