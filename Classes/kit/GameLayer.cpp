#include "kit/GameLayer.h"

#include "core/Globals.h"
#include "core/Layout.h"
#include "core/SkeletonLoader.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/input/KeyListener.h"
#include "engine/input/MultiTouchListener.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/InputDispatcher.h"
#include "engine/scene/Sprite.h"
#include "kit/ButtonPulse.h"
#include "skeleton/SkeletonNode.h"

GameLayer::GameLayer() : GameKit(engine()) {}

void GameLayer::keyPadTouch() {
    setKeyboardEnabled(true);
}

void GameLayer::scheduleKeyPadTouch() {
    scheduleOnce([this] { keyPadTouch(); }, 3.0f, "keyPadTouch");
}

void GameLayer::listenToTouches(bool swallow) {
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->setSwallowTouches(swallow);
    listener->onTouchBegan = [this](engine::Touch* touch) {
        trackTouch(*touch);
        return touchBegan(m_touchPoint);
    };
    listener->onTouchMoved = [this](engine::Touch* touch) {
        trackTouch(*touch);
        touchMoved(m_touchPoint);
    };
    listener->onTouchEnded = [this](engine::Touch* touch) { endTouch(*touch); };
    listener->onTouchCancelled = [this](engine::Touch* touch) { endTouch(*touch); };
    engine().input().addTouchListener(listener, this);
}

void GameLayer::listenToFirstTouches() {
    engine::MultiTouchListener* listener = engine::MultiTouchListener::create();
    listener->onTouchesBegan = [this](const std::vector<engine::Touch*>& touches) {
        trackTouch(*touches.front());
        touchBegan(m_touchPoint);
    };
    listener->onTouchesMoved = [this](const std::vector<engine::Touch*>& touches) {
        trackTouch(*touches.front());
        touchMoved(m_touchPoint);
    };
    listener->onTouchesEnded = [this](const std::vector<engine::Touch*>& touches) {
        endTouch(*touches.front());
    };
    listener->onTouchesCancelled = [this](const std::vector<engine::Touch*>& touches) {
        endTouch(*touches.front());
    };
    engine().input().addMultiTouchListener(listener, this);
}

void GameLayer::listenToKeys() {
    engine().input().addKeyListener(engine::KeyListener::createForOwnerLayer(), this);
}

void GameLayer::trackTouch(const engine::Touch& touch) {
    // Conversion takes the layer's own scale into account, so points still match its children
    // after narrowForWideScreen.
    m_touchPoint = convertToNodeSpace(touch.location);
}

void GameLayer::endTouch(const engine::Touch& touch) {
    trackTouch(touch);
    engine().log().debug("X: %.0f, Y: %.0f", m_touchPoint.x, m_touchPoint.y);
    touchEnded(m_touchPoint);
}

// Takes the final position and scale as given. Design coordinates belong in addPlacedSprite, which
// applies the Layout factors once.
engine::Sprite* GameLayer::addSprite(const std::string& file, engine::Vec2 position, engine::Vec2 scale,
                                     int localZOrder) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    sprite->setPosition(position);
    sprite->setScaleX(scale.x);
    sprite->setScaleY(scale.y);
    addChild(sprite, localZOrder);
    return sprite;
}

engine::Sprite* GameLayer::addPlacedSprite(const std::string& file, engine::Vec2 designPoint,
                                           int localZOrder) {
    return addSprite(file, Layout::point(designPoint), {Layout::sx(), Layout::sy()}, localZOrder);
}

engine::Sprite* GameLayer::addBackground(const std::string& file) {
    const engine::Size window = engine().director().winSize();
    return addSprite(file, {window.width / 2, window.height / 2}, {Layout::sx(), Layout::sy()});
}

engine::Sprite* GameLayer::addCornerButton(const std::string& file) {
    const float s = Layout::sbar();
    engine::Sprite* button = addSprite(
        file, {66 * Layout::sx() - 2.5f * static_cast<float>(I5_Width), 708 * Layout::sy()}, {s, s});
    button->runAction(ButtonPulse::swellTwiceEvery(1.0f));
    return button;
}

skeleton::SkeletonNode* GameLayer::addSkeleton(const std::string& name, const std::string& animation,
                                               bool loop, engine::Vec2 position, engine::Vec2 scale,
                                               int localZOrder) {
    // One name serves both files: "a" loads "a.json" and "a.atlas". The loader never returns null,
    // so the node is used without a check.
    skeleton::SkeletonNode* node = SkeletonLoader::create(name + ".json", name + ".atlas", 1.0f);
    // Plays on track 1, while AddAnimation queues on track 0, so an animation queued there does
    // not follow this one.
    node->setAnimation(1, animation, loop);
    node->setPosition(position);
    node->setScaleX(scale.x);
    node->setScaleY(scale.y);
    addChild(node, localZOrder);
    return node;
}

// The background is a child and shrinks with the layer, so its scale is replaced to make up for
// it: 1.25 gives 0.8 * 1.25 = 1, the full width. The value replaces the Layout factor and is not
// multiplied by it.
void GameLayer::narrowForWideScreen(engine::Sprite* background, float backgroundScaleX) {
    setScaleX(0.8f);
    background->setScaleX(backgroundScaleX);
}

void GameLayer::openForInput(engine::Sprite* background, float backgroundScaleX) {
    if (isIphone5)
        narrowForWideScreen(background, backgroundScaleX);
    setKeyboardEnabled(true);
    listenToTouches();
}

void GameLayer::leaveFor(engine::Scene* scene, float fade) {
    setKeyboardEnabled(false);
    engine().audio().stopAllEffects();
    engine().director().replaceSceneWithFade(scene, fade);
}
