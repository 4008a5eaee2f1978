#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace engine {
class ParticleSystem;
class Sprite;
struct Touch;
}  // namespace engine
namespace skeleton {
class SkeletonNode;
}

// The common ground of every screen, menus and levels alike: the scene that holds it, the touch listener
// with the point of the latest touch in the layer's own space and the end of every touch written to the
// debug log, the builders of the node tree (every node made is a child of the layer, which owns it),
// sounds and random choices, and leaving for another scene.
class GameLayer : public engine::Layer {
public:
    // A new scene holding a new Screen (made by Screen::create()); an empty scene when that fails.
    template <typename Screen>
    static engine::Scene* sceneHolding() {
        engine::Scene* scene = engine::Scene::create();
        if (Screen* screen = Screen::create())
            scene->addChild(screen);
        return scene;
    }

    using SoundFiles = std::vector<const char*>;

    // An effect played once at pitch 1, pan 0, gain 1.
    static void playEffect(const std::string& file);
    // One number from the game's random source.
    static uint32_t nextRandom();
    // One of files, drawn with one random number modulo their count.
    static const char* oneOf(const SoundFiles& files);
    // Whether point, in node's parent's space, lies in node's box. A node at scale 0 (a board not yet
    // popped in) has a box of no size, which nothing can hit.
    [[nodiscard]] static bool isHit(const engine::Node* node, engine::Vec2 point);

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
    // A design point through the layout factors.
    [[nodiscard]] static engine::Vec2 placed(engine::Vec2 designPoint);
    // At a design point through the layout factors, at full scale.
    engine::Sprite* addPlacedSprite(const std::string& file, engine::Vec2 designPoint, int localZOrder = 0);
    // Centred and stretched over the window.
    engine::Sprite* addBackground(const std::string& file);
    // The way out in the top-left corner, at (66 sx - 2.5 I5_Width, 708 sy) and scale sbar: after every
    // second at rest it swells twice.
    engine::Sprite* addCornerButton(const std::string& file);
    skeleton::SkeletonNode* addSkeleton(const std::string& name, const std::string& animation, bool loop,
                                        engine::Vec2 position, engine::Vec2 scale, int localZOrder = 0);
    // A particle system at full scale at point; not yet added.
    static engine::ParticleSystem* makeBurst(const std::string& file, engine::Vec2 point);
    // The layout factors as the node's scale.
    static void setFullScale(engine::Node* node);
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
