#pragma once

#include <string>

#include "engine/core/Vec2.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "kit/GameKit.h"

namespace engine {
class Sprite;
struct Touch;
}  // namespace engine
namespace skeleton {
class SkeletonNode;
}

// The common ground of every screen, menus and levels alike: the scene that holds it, the touch listener
// with the point of the latest touch in the layer's own space and the end of every touch written to the
// debug log, the builders of the node tree (every node made is a child of the layer, which owns it), the
// kit of its engine (sounds, random choices, hit tests, bursts), the back key's switch and leaving for
// another scene.
class GameLayer : public engine::Layer, protected GameKit {
public:
    GameLayer();

    // A new scene holding a new Screen (made by Screen::create()); an empty scene when that fails.
    template <typename Screen>
    static engine::Scene* sceneHolding() {
        engine::Scene* scene = engine::Scene::create();
        if (Screen* screen = Screen::create())
            scene->addChild(screen);
        return scene;
    }

    // Timer callback: the back key on through the layer's own switch.
    void keyPadTouch();

protected:
    // A one-by-one listener on this layer: touchBegan claims the touch by returning true, and only the
    // claimed touch moves and ends; a swallowing one hides the touch from every listener below.
    void listenToTouches(bool swallow = false);
    // An all-at-once listener that hands on only the first touch of each event, so a second finger is
    // heard as the first one's moves.
    void listenToFirstTouches();
    // A key-release listener on this layer: every key reaches onKeyReleased while the layer runs, whether
    // its key switch is on or off.
    void listenToKeys();
    // keyPadTouch once, 3 s from now: the screens that open on a spoken line take the key a while later.
    void scheduleKeyPadTouch();
    // Each gets the touch point in the layer's space; a cancelled touch ends like a lifted one.
    virtual bool touchBegan(engine::Vec2 point) {
        (void)point;
        return false;
    }
    virtual void touchMoved(engine::Vec2 point) { (void)point; }
    virtual void touchEnded(engine::Vec2 point) { (void)point; }
    [[nodiscard]] engine::Vec2 touchPoint() const { return m_touchPoint; }

    engine::Sprite* addSprite(const std::string& file, engine::Vec2 position, engine::Vec2 scale,
                              int localZOrder = 0);
    // At a design point through the layout factors, at full scale.
    engine::Sprite* addPlacedSprite(const std::string& file, engine::Vec2 designPoint, int localZOrder = 0);
    // Centred and stretched over the window.
    engine::Sprite* addBackground(const std::string& file);
    // The way out in the top-left corner, at (66 sx - 2.5 I5_Width, 708 sy) and scale sbar: after every
    // second at rest it swells twice.
    engine::Sprite* addCornerButton(const std::string& file);
    skeleton::SkeletonNode* addSkeleton(const std::string& name, const std::string& animation, bool loop,
                                        engine::Vec2 position, engine::Vec2 scale, int localZOrder = 0);
    // The wide-screen layout: everything narrowed about the centre while the background, widened by
    // backgroundScaleX, still fills it.
    void narrowForWideScreen(engine::Sprite* background, float backgroundScaleX = 1.25f);
    // A scene's layer built: narrowed where the screen is wide, the back key on through the layer's own
    // switch (so that switching it off silences the key) and the touches heard one by one.
    void openForInput(engine::Sprite* background, float backgroundScaleX = 1.25f);

    // The back key's way out: this layer's keys go off, every effect stops, and scene replaces the
    // running one through a round fade of fade seconds.
    void leaveFor(engine::Scene* scene, float fade);

private:
    void trackTouch(const engine::Touch& touch);
    void endTouch(const engine::Touch& touch);

    engine::Vec2 m_touchPoint;
};
