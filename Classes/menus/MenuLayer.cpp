/*
 * Turns touches into points in the layer's own space and builds the sprites and skeletons of a
 * menu. The listener records each point before anything else uses it, and a screen receives only
 * the beginning of a touch, through touchBegan.
 */
#include "menus/MenuLayer.h"

#include "core/Layout.h"
#include "core/SkeletonLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "skeleton/SkeletonNode.h"

void MenuLayer::listenToTouches() {
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->onTouchBegan = [this](engine::Touch* touch) {
        trackTouch(*touch);
        return touchBegan(m_touchPoint);
    };
    listener->onTouchMoved = [this](engine::Touch* touch) { trackTouch(*touch); };
    listener->onTouchEnded = [this](engine::Touch* touch) {
        trackTouch(*touch);
        engine::Engine::current().log().debug("X: %.0f, Y: %.0f", m_touchPoint.x, m_touchPoint.y);
    };
    engine::Engine::current().input().addTouchListener(listener, this);
}

// The bounding box is in the space of the node's parent, so the test fits direct children of the
// layer, whose points trackTouch supplies.
bool MenuLayer::isHit(const engine::Node* node, engine::Vec2 point) {
    const engine::Rect box = node->boundingBox();
    return box.size.width > 0 && box.size.height > 0 && box.containsPoint(point);
}

void MenuLayer::trackTouch(const engine::Touch& touch) {
    // The conversion also undoes the layer's own scale, so hits stay right after
    // narrowForWideScreen.
    m_touchPoint = convertToNodeSpace(touch.location);
}

engine::Sprite* MenuLayer::addSprite(const std::string& file, engine::Vec2 position, engine::Vec2 scale,
                                     int localZOrder) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    sprite->setPosition(position);
    sprite->setScaleX(scale.x);
    sprite->setScaleY(scale.y);
    addChild(sprite, localZOrder);
    return sprite;
}

engine::Sprite* MenuLayer::addBackground(const std::string& file) {
    const engine::Size window = engine::Engine::current().director().winSize();
    return addSprite(file, {window.width / 2, window.height / 2}, {Layout::sx(), Layout::sy()});
}

skeleton::SkeletonNode* MenuLayer::addSkeleton(const std::string& name, const std::string& animation,
                                               bool loop, engine::Vec2 position, engine::Vec2 scale,
                                               int localZOrder) {
    // One name gives both files: "Girl" loads Girl.json and Girl.atlas.
    skeleton::SkeletonNode* node = SkeletonLoader::create(name + ".json", name + ".atlas", 1.0f);
    node->setAnimation(1, animation, loop);
    node->setPosition(position);
    node->setScaleX(scale.x);
    node->setScaleY(scale.y);
    addChild(node, localZOrder);
    return node;
}

// The two factors cancel, 0.8 * 1.25 = 1, so the background ends at a net x scale of 1. Both are
// set outright, so a call before addBackground's scaling would be overwritten.
void MenuLayer::narrowForWideScreen(engine::Sprite* background) {
    setScaleX(0.8f);
    background->setScaleX(1.25f);
}
