#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TestEngine.h"
#include "engine/scene/Scene.h"
#include "engine/services/PngWriter.h"

namespace kit::testing {

// One effect call of the audio engine, with the frame it was made in (0: before the first frame).
struct EffectCall {
    uint64_t frame;
    std::string action;  // "play" or "stop"
    std::string file;    // empty for "stop"
    long long id;
};

// A fresh engine with a running scene; the resources folder is the test's temporary folder.
class KitTest : public engine::testing::TestEngine {
protected:
    KitTest() : m_scene(engine::Scene::create()) {
        director().runWithScene(m_scene.get());
        m_effectListener = m_engine.events().addListener([this](const engine::Event& event) {
            if (event.kind == "effect")
                m_effects.push_back(effectCall(event));
        });
    }
    // The engine outlives the calls list and may still stop sounds as it tears the scene down.
    ~KitTest() override { m_engine.events().removeListener(m_effectListener); }

    // Adds node to the running scene.
    template <typename T>
    T* add(T* node) {
        m_scene->addChild(node);
        return node;
    }
    // A width x height PNG of one colour in the resources folder.
    void writeImage(const std::string& name, int width, int height) const {
        const std::vector<uint8_t> rgba(static_cast<size_t>(width * height * 4), 200);
        std::string error;
        ASSERT_TRUE(
            engine::PngWriter::savePngAtomically(m_writableDir + "/" + name, width, height, rgba, error))
            << error;
    }
    void writeFile(const std::string& name, const std::string& text) const {
        std::ofstream(m_writableDir + "/" + name, std::ios::binary) << text;
    }
    [[nodiscard]] uint64_t frame() { return director().frameCount(); }
    // The texts of the assertion log, in order.
    [[nodiscard]] std::vector<std::string> assertions() const {
        std::vector<std::string> texts;
        for (const engine::Event& event : eventsOfKind("assert"))
            texts.push_back(std::get<std::string>(*event.field("text")));
        return texts;
    }

    engine::RefPtr<engine::Scene> m_scene;
    std::vector<EffectCall> m_effects;

private:
    engine::EventHub::ListenerId m_effectListener = 0;

    EffectCall effectCall(const engine::Event& event) {
        const engine::EventValue* file = event.field("file");
        return {frame(), std::get<std::string>(*event.field("action")),
                file ? std::get<std::string>(*file) : std::string(), std::get<long long>(*event.field("id"))};
    }
};

}  // namespace kit::testing
