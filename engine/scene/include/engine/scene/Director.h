#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Scene.h"

namespace engine {

class DrawList;
class RoundFade;
class SceneContext;

// Runs the frames and the scenes of one engine (Engine::director()). One frame, in order: hand decoded images
// over; deliver input; step actions; per-frame updates; due timers; apply a pending scene change; draw (when
// asked); drain the release pool; after a scene was torn down, let go of the images nothing shows now;
// tell the renderer the frame is over.
// Holds the running scene and any scene waiting to replace it. Emits "scene" {"name"} when a scene starts
// running and "replace" {"to", "transition", "duration"} when a replacement is asked for.
class Director {
public:
    // The game always sees this much, whatever the window: the window is stretched to it.
    static constexpr Size designSize{1024, 768};

    explicit Director(SceneContext& engine);
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // --- scenes ---
    // Shows the first scene at once; with a scene already there it is a replaceScene.
    void runWithScene(Scene* scene);
    // At the end of the frame the running scene stops and is torn down and scene starts running. Of the
    // replacements asked for in one frame the last wins; the others are torn down unused.
    void replaceScene(Scene* scene);
    // Round fade: the running scene freezes and fades to black over duration / 2, then is torn down; scene
    // starts running at the end of this frame and fades in from black over the second half. Input is off
    // for the whole transition; a replacement asked for during it is applied when it ends.
    void replaceSceneWithFade(Scene* scene, float duration);
    // The scene that runs (during a fade, the incoming one); null before the first.
    [[nodiscard]] Scene* runningScene() const { return m_running.get(); }
    [[nodiscard]] bool isInTransition() const { return m_fade != nullptr; }
    // Tears down every scene (the engine calls it while its services still exist).
    void endAllScenes();

    // --- time ---
    // Freezes timers, actions, per-frame updates and transitions; input is still delivered.
    // The running scene by what it shows (its first child's type, as the trace names it); empty: none.
    [[nodiscard]] std::string runningSceneName() const;
    // Also writes what the settings store still owes the disk: a paused game may be killed unseen.
    void pause();
    void resume() { m_paused = false; }
    [[nodiscard]] bool isPaused() const { return m_paused; }
    void step(float dt);
    [[nodiscard]] uint64_t frameCount() const { return m_frameCount; }
    // The sum of the frames' dt, paused ones included.
    [[nodiscard]] double gameTime() const { return m_gameTime; }

    // --- space ---
    [[nodiscard]] Size winSize() const { return designSize; }
    // The real window in pixels (design size until told).
    void setFrameSize(Size windowPixels) { m_frameSize = windowPixels; }
    [[nodiscard]] Size frameSize() const { return m_frameSize; }
    // Window pixels (origin top-left, y down) to design points (origin bottom-left, y up).
    [[nodiscard]] Vec2 convertViewToDesign(Vec2 view) const;

    // --- drawing ---
    // Off by default (headless): frames are then drawn only by drawNow().
    void setDrawEachFrame(bool draw) { m_drawEachFrame = draw; }
    [[nodiscard]] bool drawsEachFrame() const { return m_drawEachFrame; }
    // Whether a frame waits for the work of other threads it needs (images being decoded, a picture being
    // saved). On by default, so that headless runs and tests come out the same every time. A window turns
    // it off: a frame whose images are not decoded, or whose textures are not all made, is then not drawn,
    // and the window keeps showing the last one, while each such frame makes a few of the textures.
    void setWaitsForBackgroundWork(bool wait);
    [[nodiscard]] bool waitsForBackgroundWork() const { return m_waitsForBackgroundWork; }
    // Builds the frame's draw list and hands it to the engine's renderer; false when it was not drawn (see
    // setWaitsForBackgroundWork).
    bool drawNow();
    // Draws the frame whole, waiting for its images, whatever setWaitsForBackgroundWork says: for a picture.
    void drawWhole() { (void)draw(true); }
    // Appends the running scene (during a fade: the scene shown, then a black full-screen veil); without
    // withScene, the veil alone.
    void buildDrawList(DrawList& list, bool withScene) const;

private:
    struct SceneChange {
        RefPtr<Scene> scene;
        std::optional<float> fadeDuration;  // none: replace at once
    };

    bool draw(bool wait);
    void askForChange(Scene* scene, std::optional<float> fadeDuration);
    void applySceneChange(float dt);
    void startFade(RefPtr<Scene> incoming, float duration);
    void settleFade();
    void enterScene(RefPtr<Scene> scene);
    void tearDown(RefPtr<Scene> scene);

    SceneContext& m_engine;
    RefPtr<Scene> m_running;
    std::optional<SceneChange> m_pending;
    std::unique_ptr<RoundFade> m_fade;
    Size m_frameSize = designSize;
    uint64_t m_frameCount = 0;
    double m_gameTime = 0;
    bool m_paused = false;
    bool m_drawEachFrame = false;
    bool m_waitsForBackgroundWork = true;
    bool m_sceneTornDown = false;  // this frame: the images it alone showed go at the frame's end
    bool m_fadeTurned = false;     // this frame: the outgoing scene was torn down at the fade's middle
};

}  // namespace engine
