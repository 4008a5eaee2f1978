/*
 * Finds the points worth tapping in a scene. Buttons::of walks the tree from the given node in
 * draw order, sorts what it finds into enabled menu items and small sprites, and reverses both
 * lists so that the topmost comes first. Boxes are measured in design space and turned into window
 * pixels when stored.
 */
#include "ButtonFinder.h"

#include <algorithm>
#include <functional>

#include "engine/core/AffineTransform.h"
#include "engine/core/Rect.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace soak {

namespace {

// A sprite over this share of the screen is a background or a picture, not a button.
constexpr float kLargestButtonShare = 0.2f;

// The node's box in design space.
engine::Rect worldBox(const engine::Node& node) {
    // boundingBox is in the parent's space, so it is the parent's transform that takes it to the
    // world; a root has none above it.
    const engine::AffineTransform toWorld =
        node.parent() ? node.parent()->nodeToWorldTransform() : engine::AffineTransform::identity();
    return toWorld.applyToRect(node.boundingBox());
}

bool onScreen(engine::Vec2 point) {
    const engine::Size screen = engine::Director::designSize;
    return point.x >= 0 && point.x <= screen.width && point.y >= 0 && point.y <= screen.height;
}

engine::Vec2 windowPixel(engine::Vec2 design) {
    // Design space has y up, the window y down: at a height of 768, y 100 becomes 668.
    return {design.x, engine::Director::designSize.height - design.y};
}

}  // namespace

Buttons Buttons::of(engine::Node* scene) {
    Buttons buttons;
    // On a 1024x768 screen a fifth of the area is about 157286, so a 390x400 sprite still counts
    // and a 400x400 one does not.
    const float screenArea = engine::Director::designSize.width * engine::Director::designSize.height;
    std::function<void(engine::Node*)> visit = [&](engine::Node* node) {
        const auto* layer = dynamic_cast<const engine::Layer*>(node);
        // Returns before the children are visited, so a hidden node or a layer deaf to touches
        // takes its whole subtree out.
        if (!node->isVisible() || !node->isRunning() || (layer && !layer->isTouchEnabled()))
            return;
        const engine::Rect box = worldBox(*node);
        const engine::Vec2 middle{box.midX(), box.midY()};
        const float area = box.size.width * box.size.height;
        if (area > 0 && onScreen(middle)) {
            if (const auto* item = dynamic_cast<engine::MenuItemImage*>(node); item && item->isEnabled())
                buttons.menuItems.push_back(windowPixel(middle));
            else if (dynamic_cast<engine::Sprite*>(node) && area < kLargestButtonShare * screenArea)
                buttons.sprites.push_back(windowPixel(middle));
        }
        // Outside the area test, since a node with no size of its own may hold buttons.
        for (engine::Node* child : node->childrenInDrawOrder())
            visit(child);
    };
    // A null scene gives empty lists.
    if (scene)
        visit(scene);
    // Visited in draw order: the last drawn is on top.
    std::reverse(buttons.menuItems.begin(), buttons.menuItems.end());
    std::reverse(buttons.sprites.begin(), buttons.sprites.end());
    return buttons;
}

std::vector<engine::Vec2> Buttons::all() const {
    std::vector<engine::Vec2> points = menuItems;
    points.insert(points.end(), sprites.begin(), sprites.end());
    return points;
}

}  // namespace soak
