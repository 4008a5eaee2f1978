#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "core/SkeletonLoader.h"
#include "engine/core/TestEngine.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/services/FileLookup.h"

// One tap on a sound switch: which switch, how it stood, the sound calls it makes, the image it then shows.
struct SoundSwitchCase {
    bool music;
    bool switchOn;
    std::vector<std::string> calls;
    std::string image;

    [[nodiscard]] bool& theSwitch() const { return music ? isBackground_SoundOn : isEffect_SoundOn; }
};

// A fresh engine on the generated asset pack, the globals as a launch leaves them, and taps on what the
// screen draws.
class MenuTest : public engine::testing::TestEngine {
protected:
    MenuTest() {
        m_engine.files().setSearchPaths({PP_RESOURCES_DIR});
        isIphone5 = true;
        I5_Width = 44;
        LanguageID = 13;
        isBackground_SoundOn = true;
        isEffect_SoundOn = true;
        Selected_Level = 0;
    }
    ~MenuTest() override { SkeletonLoader::releaseCache(); }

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
};
