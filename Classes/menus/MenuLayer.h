#pragma once

#include <string>

#include "engine/core/Vec2.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace engine {
class Sprite;
struct Touch;
}  // namespace engine
namespace skeleton {
class SkeletonNode;
}

// The common ground of the menu screens: the point of the latest touch in the layer's own space, the
// end of every touch written to the debug log, and the builders of their node trees. The nodes made are
// children of the layer.
class MenuLayer : public engine::Layer {
public:
    // A new scene holding a new Screen (made by Screen::create()); an empty scene when that fails.
    template <typename Screen>
    static engine::Scene* sceneHolding() {
        engine::Scene* scene = engine::Scene::create();
        if (Screen* screen = Screen::create())
            scene->addChild(screen);
        return scene;
    }

protected:
    // A one-by-one touch listener on this layer; touchBegan gets the point in the layer's space and claims
    // the touch by returning true.
    void listenToTouches();
    virtual bool touchBegan(engine::Vec2 point) {
        (void)point;
        return false;
    }
    [[nodiscard]] engine::Vec2 touchPoint() const { return m_touchPoint; }
    // A node at scale 0 (a board not yet popped in) has a box of no size, which nothing can hit.
    [[nodiscard]] static bool isHit(const engine::Node* node, engine::Vec2 point);

    engine::Sprite* addSprite(const std::string& file, engine::Vec2 position, engine::Vec2 scale,
                              int localZOrder = 0);
    // Centred and stretched over the window.
    engine::Sprite* addBackground(const std::string& file);
    skeleton::SkeletonNode* addSkeleton(const std::string& name, const std::string& animation, bool loop,
                                        engine::Vec2 position, engine::Vec2 scale, int localZOrder = 0);
    // The wide-screen layout: everything narrowed about the centre while the background still fills it.
    void narrowForWideScreen(engine::Sprite* background);

private:
    void trackTouch(const engine::Touch& touch);

    engine::Vec2 m_touchPoint;
};
