#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/GameTest.h"
#include "engine/input/Key.h"
#include "engine/scene/Director.h"
#include "engine/scene/InputDispatcher.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

// One level on the generated asset pack, built with scripted random choices and run from frame 0. Touches
// are given in the layer's own points and delivered as a host would: window pixels, y down.
template <typename View>
class LevelTest : public GameTest {
protected:
    // The random values are answered in order from the level's first draw on.
    void startLevel(std::vector<uint32_t> randomValues) {
        scriptRandom(std::move(randomValues));
        engine::Scene* scene = View::scene();
        ASSERT_EQ(scene->children().size(), 1u);
        m_view = dynamic_cast<View*>(scene->children().front());
        ASSERT_NE(m_view, nullptr);
        director().runWithScene(scene);
    }

    void touch(engine::TouchPhase phase, engine::Vec2 layerPoint, int touchId = 0) {
        const engine::Vec2 world = m_view->convertToWorldSpace(layerPoint);
        m_engine.input().queueTouch(phase, {world.x, engine::Director::designSize.height - world.y}, touchId);
    }
    // A touch that begins and ends in the next frame.
    void tap(engine::Vec2 layerPoint) {
        touch(engine::TouchPhase::Began, layerPoint);
        touch(engine::TouchPhase::Ended, layerPoint);
        stepFrames(1);
    }
    // Down at from in the next frame, then one move a frame along the straight line to `to`, reaching it
    // after moves frames, and up there in the frame after.
    void drag(engine::Vec2 from, engine::Vec2 to, int moves = 10) {
        touch(engine::TouchPhase::Began, from);
        stepFrames(1);
        for (int step = 1; step <= moves; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(moves);
            touch(engine::TouchPhase::Moved, from + (to - from) * t);
            stepFrames(1);
        }
        touch(engine::TouchPhase::Ended, to);
        stepFrames(1);
    }
    void queueBackKey() { m_engine.input().queueKeyRelease(engine::Key::Back); }

    // The setting panel's gear, and its level-selection button once unfolded, in window pixels.
    static constexpr engine::Vec2 kPanelGear{70, 55};
    static constexpr engine::Vec2 kPanelLevels{143, 55};
    void touchWindow(engine::TouchPhase phase, engine::Vec2 windowPoint, int touchId = 0) {
        m_engine.input().queueTouch(phase, windowPoint, touchId);
    }
    // Taps the gear and, once the row has unfolded, the level-selection button, as a child leaves a level.
    void leaveThroughThePanel() {
        for (const engine::Vec2 button : {kPanelGear, kPanelLevels}) {
            touchWindow(engine::TouchPhase::Began, button);
            touchWindow(engine::TouchPhase::Ended, button);
            stepFrames(frames(2.5));
        }
    }

    // Taps go through window pixels and back, so points come back with rounding.
    static void expectAt(const engine::Node* node, engine::Vec2 point) {
        EXPECT_NEAR(node->position().x, point.x, 1e-3f);
        EXPECT_NEAR(node->position().y, point.y, 1e-3f);
    }
    // The first child of the layer showing the image, or null.
    [[nodiscard]] engine::Sprite* spriteShowing(const std::string& file) const {
        for (engine::Node* child : m_view->children())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && sprite->file() == file)
                return sprite;
        return nullptr;
    }
    [[nodiscard]] size_t childrenOfType(const std::string& typeName) const {
        size_t count = 0;
        for (engine::Node* child : m_view->children())
            count += child->typeName() == typeName;
        return count;
    }
    [[nodiscard]] bool showsBurst(const std::string& file, engine::Vec2 point) const {
        for (engine::Node* child : m_view->children())
            if (auto* burst = dynamic_cast<engine::ParticleSystem*>(child);
                burst && burst->file() == file && burst->position().distance(point) < 1e-3f)
                return true;
        return false;
    }

    View* m_view = nullptr;  // owned by the running scene
};
