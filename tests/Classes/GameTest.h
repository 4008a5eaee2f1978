#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Classes/SavedGlobals.h"
#include "Classes/SkeletonCacheRelease.h"
#include "core/Globals.h"
#include "core/SkeletonLoader.h"
#include "engine/core/EventHub.h"
#include "engine/core/ScriptedRandom.h"
#include "engine/core/TestEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/InputDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/services/FileLookup.h"

// Frames of 1/60 s in seconds.
inline uint64_t frames(double seconds) {
    return static_cast<uint64_t>(seconds * 60 + 0.5);
}

// One sound played, and the frame it was played in.
struct PlayedEffect {
    uint64_t frame;
    std::string file;
    bool operator==(const PlayedEffect&) const = default;
};

// A fresh engine on the generated asset pack, the globals as a launch leaves them (the wide-screen layout
// among them) and as they were again afterwards, the game's random choices scripted per test, taps on what
// the screen draws, and the timeline of what the game did: sounds with their frames, replacements, log
// lines.
class GameTest : private SkeletonCacheRelease, public engine::testing::TestEngine {
protected:
    GameTest() {
        m_engine.files().setSearchPaths({PP_RESOURCES_DIR});
        m_effectListener = m_engine.events().addListener([this](const engine::Event& event) {
            if (event.kind == "effect" && std::get<std::string>(*event.field("action")) == "play")
                m_played.push_back({frame(), std::get<std::string>(*event.field("file"))});
        });
        isIphone5 = true;
        I5_Width = 44;
        LanguageID = 13;
        isBackground_SoundOn = true;
        isEffect_SoundOn = true;
        Selected_Level = 0;
    }
    // The engine outlives this fixture's members and may still stop sounds as it tears the scene down.
    ~GameTest() override { m_engine.events().removeListener(m_effectListener); }

    [[nodiscard]] uint64_t frame() { return director().frameCount(); }
    // Steps until the given frame; the next input is delivered in the frame after it.
    void stepToFrame(uint64_t target) {
        while (frame() < target)
            stepFrames(1);
    }
    // The random values are answered in order from the next draw on, and start again after the last.
    void scriptRandom(std::vector<uint32_t> values) { m_random->script(std::move(values)); }

    void show(engine::Scene* scene) { director().runWithScene(scene); }
    // Shows scene (at once when it is the first, else at the end of the next frame) and gives its layer.
    template <typename Screen>
    Screen& showScreen(engine::Scene* scene) {
        show(scene);
        return *dynamic_cast<Screen*>(scene->children().at(0));
    }
    // The layer of the running scene.
    template <typename Screen>
    Screen* running() {
        engine::Scene* scene = director().runningScene();
        return scene && !scene->children().empty() ? dynamic_cast<Screen*>(scene->children().front())
                                                   : nullptr;
    }

    // The middle of what node draws, in design space.
    static engine::Vec2 drawnCentre(const engine::Node& node) {
        const engine::Rect box = node.boundingBox();
        const engine::Vec2 middle{box.midX(), box.midY()};
        return node.parent() ? node.parent()->convertToWorldSpace(middle) : middle;
    }
    // A finger down and up at a design point, delivered in the next frame.
    void tapAt(engine::Vec2 design) {
        const engine::Vec2 view{design.x, director().winSize().height - design.y};
        m_engine.input().queueTouch(engine::TouchPhase::Began, view);
        m_engine.input().queueTouch(engine::TouchPhase::Ended, view);
        stepFrames(1);
    }
    void tap(const engine::Node& node) { tapAt(drawnCentre(node)); }
    void pressBack() {
        m_engine.input().queueKeyRelease(engine::Key::Back);
        stepFrames(1);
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

    // Frames stepped until an event of kind comes (limit + 1 when none does).
    int framesUntil(const std::string& kind, int limit) {
        const size_t before = eventsOfKind(kind).size();
        for (int frame = 1; frame <= limit; ++frame) {
            stepFrames(1);
            if (eventsOfKind(kind).size() > before)
                return frame;
        }
        return limit + 1;
    }

    template <typename T>
    [[nodiscard]] std::vector<T> fieldOfAll(const std::string& kind, const std::string& field) const {
        std::vector<T> values;
        for (const engine::Event& event : eventsOfKind(kind))
            if (const engine::EventValue* value = event.field(field))
                values.push_back(std::get<T>(*value));
        return values;
    }
    [[nodiscard]] bool logged(const std::string& text) const {
        const std::vector<std::string> lines = fieldOfAll<std::string>("log", "text");
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
    [[nodiscard]] std::vector<std::string> replacements() const {
        return fieldOfAll<std::string>("replace", "to");
    }
    [[nodiscard]] std::string lastReplacement() const {
        const std::vector<std::string> all = replacements();
        return all.empty() ? "" : all.back();
    }
    [[nodiscard]] double lastFade() const {
        const std::vector<double> all = fieldOfAll<double>("replace", "duration");
        return all.empty() ? -1 : all.back();
    }
    // The kinds and files of the sound calls, in order: "play:Other button.mp3", "effects_volume:0"...
    [[nodiscard]] std::vector<std::string> soundCalls() const {
        std::vector<std::string> calls;
        for (const engine::Event& event : m_events) {
            if (event.kind == "effect" && std::get<std::string>(*event.field("action")) == "play")
                calls.push_back("play:" + std::get<std::string>(*event.field("file")));
            else if (event.kind == "effects_volume" || event.kind == "music_volume")
                calls.push_back(event.kind + ":" +
                                std::to_string(static_cast<int>(std::get<double>(*event.field("value")))));
            else if (event.kind == "effects")
                calls.push_back("effects:" + std::get<std::string>(*event.field("action")));
        }
        return calls;
    }

private:
    SavedGlobals m_savedGlobals;  // first: it saves before the constructor sets and restores last
    std::vector<PlayedEffect> m_played;
    engine::EventHub::ListenerId m_effectListener = 0;
};
