#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/EventHub.h"
#include "engine/core/ScriptedRandom.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/Key.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/services/FileLookup.h"
#include "levels/pillow/PillowPet.h"
#include "levels/pillow/Pillow_View.h"

namespace pillow_testing {

// Frames of 1/60 s, counted from the frame the level was built in.
inline uint64_t frames(double seconds) {
    return static_cast<uint64_t>(seconds * 60 + 0.5);
}

// One sound played, and the frame it was played in.
struct PlayedEffect {
    uint64_t frame;
    std::string file;
    bool operator==(const PlayedEffect&) const = default;
};

// The pillow fight on the generated asset pack, with the wide-screen layout the launch sets, and the
// game's random choices scripted per test. Taps are given in the layer's own points and delivered as a
// host would: window pixels, y down.
class PillowLevelTest : public ::testing::Test {
protected:
    PillowLevelTest() : m_writableDir(makeTempDir()) {}
    ~PillowLevelTest() override {
        m_engine.reset();
        isIphone5 = m_wasWideScreen;
        std::filesystem::remove_all(m_writableDir);
    }

    // The random values are answered in order, from the intro line's draw on, and start again after the last.
    void startLevel(std::vector<uint32_t> randomValues) {
        engine::EngineOptions options;
        options.resourcesDir = PP_RESOURCES_DIR;
        options.writableDir = m_writableDir;
        options.random = std::make_unique<engine::ScriptedRandom>(std::move(randomValues));
        m_engine = std::make_unique<engine::Engine>(std::move(options));
        m_engine->files().setSearchPaths({PP_RESOURCES_DIR});
        m_engine->events().addListener([this](const engine::Event& event) { record(event); });
        isIphone5 = true;
        engine::Scene* scene = Pillow_View::scene();
        ASSERT_EQ(scene->children().size(), 1u);
        m_view = dynamic_cast<Pillow_View*>(scene->children().front());
        ASSERT_NE(m_view, nullptr);
        director().runWithScene(scene);
    }

    engine::Director& director() { return m_engine->director(); }
    void stepFrames(uint64_t count) {
        for (uint64_t i = 0; i < count; ++i)
            director().step(1.0f / 60);
    }
    // Steps until the frame counted from the build; the next input is delivered in the frame after it.
    void stepToFrame(uint64_t frame) {
        while (director().frameCount() < frame)
            director().step(1.0f / 60);
    }
    [[nodiscard]] uint64_t frame() const { return m_engine->director().frameCount(); }

    // A touch that begins and ends in the next frame.
    void tap(engine::Vec2 layerPoint) {
        touch(engine::TouchPhase::Began, layerPoint);
        touch(engine::TouchPhase::Ended, layerPoint);
        stepFrames(1);
    }
    void queueBackKey() { m_engine->input().queueKeyRelease(engine::Key::Back); }
    void tapHead(int pet) { tap(PillowPet::numbered(pet).headPoint); }
    void touch(engine::TouchPhase phase, engine::Vec2 layerPoint) {
        const engine::Vec2 world = m_view->convertToWorldSpace(layerPoint);
        m_engine->input().queueTouch(phase, {world.x, engine::Director::designSize.height - world.y});
    }

    // Sounds played since the given frame, that frame included.
    [[nodiscard]] std::vector<PlayedEffect> effectsFrom(uint64_t firstFrame) const {
        std::vector<PlayedEffect> found;
        for (const PlayedEffect& effect : m_played)
            if (effect.frame >= firstFrame)
                found.push_back(effect);
        return found;
    }
    [[nodiscard]] std::vector<std::string> effectFilesFrom(uint64_t firstFrame) const {
        std::vector<std::string> files;
        for (const PlayedEffect& effect : effectsFrom(firstFrame))
            files.push_back(effect.file);
        return files;
    }
    [[nodiscard]] std::vector<engine::Event> eventsOfKind(const std::string& kind) const {
        std::vector<engine::Event> found;
        for (const engine::Event& event : m_events)
            if (event.kind == kind)
                found.push_back(event);
        return found;
    }

    // Taps go through window pixels and back, so points come back with rounding.
    static void expectAt(const engine::Node* node, engine::Vec2 point) {
        EXPECT_NEAR(node->position().x, point.x, 1e-3f);
        EXPECT_NEAR(node->position().y, point.y, 1e-3f);
    }
    // The first child showing the image, or null.
    [[nodiscard]] engine::Sprite* spriteShowing(const std::string& file) const {
        for (engine::Node* child : m_view->children())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && sprite->file() == file)
                return sprite;
        return nullptr;
    }
    // "GREAT", then "YOU MISSED".
    [[nodiscard]] std::vector<engine::Label*> labels() const {
        std::vector<engine::Label*> found;
        for (engine::Node* child : m_view->children())
            if (auto* label = dynamic_cast<engine::Label*>(child))
                found.push_back(label);
        return found;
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
    [[nodiscard]] bool showsFeathersAt(engine::Vec2 point) const {
        return showsBurst("cover_play_feathers.plist", point);
    }

    Pillow_View* m_view = nullptr;  // owned by the running scene

private:
    void record(const engine::Event& event) {
        m_events.push_back(event);
        const engine::EventValue* action = event.field("action");
        if (event.kind == "effect" && std::get<std::string>(*action) == "play")
            m_played.push_back({frame(), std::get<std::string>(*event.field("file"))});
    }
    static std::string makeTempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pillow-XXXXXX").string();
        return mkdtemp(pattern.data());
    }

    std::string m_writableDir;
    bool m_wasWideScreen = isIphone5;
    std::vector<engine::Event> m_events;  // before the engine: it outlives whatever the engine emits
    std::vector<PlayedEffect> m_played;
    std::unique_ptr<engine::Engine> m_engine;
};

}  // namespace pillow_testing
