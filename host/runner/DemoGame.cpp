#include "runner/DemoGame.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/input/KeyListener.h"
#include "engine/input/TouchListener.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/InputDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace runner {

namespace {

using engine::Vec2;

// Expects four bytes per pixel, in the order red, green, blue, alpha.
engine::Sprite* spriteOf(const char* name, int width, int height, std::vector<uint8_t> rgba) {
    engine::RefPtr<engine::Image> image(new engine::Image(name, width, height, std::move(rgba)));
    // Gives up the reference that came with new; the RefPtr holds the image until the sprite has
    // been made from it.
    image->release();
    return engine::Sprite::createWithImage(image.get());
}

// A soft disc of colour, made here so the demo needs nothing from the asset pack.
engine::Sprite* disc(int diameter, engine::Color3 color) {
    std::vector<uint8_t> rgba(static_cast<size_t>(diameter) * diameter * 4);
    const float radius = static_cast<float>(diameter) / 2;
    for (int y = 0; y < diameter; ++y) {
        for (int x = 0; x < diameter; ++x) {
            // Measured from the pixel's centre, hence the 0.5, which keeps the disc symmetric.
            const float distance =
                std::hypot(static_cast<float>(x) + 0.5f - radius, static_cast<float>(y) + 0.5f - radius);
            uint8_t* pixel = &rgba[(static_cast<size_t>(y) * diameter + x) * 4];
            pixel[0] = color.r;
            pixel[1] = color.g;
            pixel[2] = color.b;
            // Alpha fades over the outermost pixel of the radius, which smooths the edge: with
            // radius 24, a distance of 20 gives 255, 23.5 gives 127, and 24 or more gives 0.
            pixel[3] = static_cast<uint8_t>(std::clamp(radius - distance, 0.0f, 1.0f) * 255);
        }
    }
    return spriteOf("demo-disc", diameter, diameter, std::move(rgba));
}

// A single opaque pixel stretched to the design size: the image is 1 by 1, so the scale factors
// are simply the width and height.
engine::Sprite* backdrop() {
    engine::Sprite* sprite = spriteOf("demo-night", 1, 1, {30, 20, 70, 255});
    sprite->setPosition(512, 384);
    sprite->setScaleX(engine::Director::designSize.width);
    sprite->setScaleY(engine::Director::designSize.height);
    return sprite;
}

void addOrbiters(engine::Node& layer) {
    const engine::Color3 colors[] = {{255, 120, 160}, {120, 200, 255}, {255, 220, 90}, {150, 240, 150}};
    for (int i = 0; i < 4; ++i) {
        // The pivot draws nothing itself. The disc sits 220 units away as its child, so turning
        // the pivot carries the disc round a circle.
        engine::Node* pivot = engine::Node::create();
        pivot->setPosition(512, 384);
        // Starts the four at 0, 90, 180 and 270 degrees; they all turn at the same speed, so they
        // stay evenly spread.
        pivot->setRotation(90.0f * static_cast<float>(i));
        engine::Sprite* planet = disc(48, colors[i]);
        planet->setPosition(220, 0);
        pivot->addChild(planet);
        layer.addChild(pivot);
        // One full turn every 6 seconds, which is 60 degrees a second.
        pivot->runAction(engine::RepeatForever::create(engine::RotateBy::create(6, 360)));
        // Pulses to 1.4 times the size and back once a second. It runs on the disc and not on the
        // pivot, whose scale would also stretch the orbit.
        planet->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::ScaleTo::create(0.5f, 1.4f), engine::ScaleTo::create(0.5f, 1.0f)})));
    }
}

engine::Sprite* addBall(engine::Node& layer) {
    engine::Sprite* ball = disc(80, {250, 250, 250});
    ball->setPosition(512, 384);
    // Order 1 lies between the backdrop at -1 and the title at 2.
    layer.addChild(ball, 1);
    return ball;
}

void addTitle(engine::Node& layer) {
    engine::Label* title = engine::Label::createWithTTF("Pyjama Party", "fonts/default.ttf", 64);
    title->setPosition(512, 680);
    layer.addChild(title, 2);
    // The targets are absolute: the first pass starts at x 512 and moves 28 units to 540, and
    // after that the title swings 56 units between 540 and 484, 2 seconds each way.
    title->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveTo::create(2, {540, 680}), engine::MoveTo::create(2, {484, 680})})));
}

}  // namespace

void DemoGame::start(const std::string& /*sceneName*/) {
    engine::Scene* scene = engine::Scene::create();
    m_engine = &scene->engine();
    engine::Layer* layer = engine::Layer::create();
    scene->addChild(layer);
    layer->addChild(backdrop(), -1);
    addOrbiters(*layer);
    engine::Sprite* ball = addBall(*layer);
    addTitle(*layer);

    engine::TouchListener* touches = engine::TouchListener::create();
    touches->onTouchBegan = [](engine::Touch*) { return true; };
    touches->onTouchEnded = [this, ball](engine::Touch* touch) {
        ++m_taps;
        m_engine->log().debug("X: %.0f, Y: %.0f", touch->location.x, touch->location.y);
        ball->stopAllActions();
        ball->runAction(engine::JumpBy::create(0.5f, touch->location - ball->position(), 80, 1));
    };
    m_engine->input().addTouchListener(touches, layer);

    engine::KeyListener* keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](engine::Key) { m_engine->log().debug("Back key"); };
    m_engine->input().addKeyListener(keys, layer);

    m_engine->director().runWithScene(scene);
}

void DemoGame::onEnteredBackground() {
    m_engine->director().pause();
    m_engine->audio().pauseAllEffects();
}

void DemoGame::onWillEnterForeground() {
    m_engine->director().resume();
    m_engine->audio().resumeAllEffects();
}

std::vector<engine::EventField> DemoGame::globals() const {
    return {{"taps", m_taps}};
}

}  // namespace runner
