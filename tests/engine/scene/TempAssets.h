#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Color.h"
#include "engine/core/EventHub.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/sdl/SdlDecoders.h"

// Beside GoogleTest's own names, so that tests in namespace engine reach both as testing::X.
namespace testing {

inline constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kDejaVuSerif = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";

// Shared by the engine tests that need files. A fresh asset pack in a temporary folder, an engine whose
// resources are there, the "missing" events that engine emits and a count of its log lines. The folder goes
// with the fixture, after the engine.
class TempAssets : public ::testing::Test {
protected:
    TempAssets() : m_folder(makeFolder()) {
        engine::EngineOptions options;
        options.resourcesDir = m_folder;
        options.writableDir = m_folder;
        m_engine = std::make_unique<engine::Engine>(engine::withSdlDecoders(std::move(options)));
        m_engine->events().addListener([this](const engine::Event& event) {
            if (event.kind == "missing")
                m_missing.push_back(event);
            m_logLines += event.kind == "log";
        });
    }
    ~TempAssets() override {
        m_engine.reset();
        std::filesystem::remove_all(m_folder);
    }

    // A width x height PNG of one colour at name, folders made as needed.
    void writeImage(const std::string& name, int width, int height, engine::Color4 color = {}) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
        const std::filesystem::path path = prepare(name);
        EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
    }

    void copyFile(const std::string& from, const std::string& name) {
        std::filesystem::copy_file(from, prepare(name), std::filesystem::copy_options::overwrite_existing);
    }

    // The one quad node draws (a default quad, and a failure, when it draws anything else).
    [[nodiscard]] static engine::TexturedQuad onlyQuadOf(engine::Node& node) {
        engine::DrawList list;
        node.visit(list, engine::AffineTransform::identity());
        EXPECT_EQ(list.commands().size(), 1u);
        const auto* quad =
            list.commands().empty() ? nullptr : std::get_if<engine::TexturedQuad>(&list.commands().front());
        return quad ? *quad : engine::TexturedQuad{};
    }

    // The value node describes under name; false when it has none.
    [[nodiscard]] static engine::EventValue describedField(const engine::Node& node,
                                                           const std::string& name) {
        std::vector<engine::EventField> fields;
        node.describe(fields);
        for (const engine::EventField& field : fields)
            if (field.name == name)
                return field.value;
        return false;
    }

    [[nodiscard]] static std::string missingFile(const engine::Event& event) {
        const engine::EventValue* file = event.field("file");
        return file ? std::get<std::string>(*file) : std::string();
    }

    std::string m_folder;
    std::unique_ptr<engine::Engine> m_engine;
    std::vector<engine::Event> m_missing;
    int m_logLines = 0;

private:
    static std::string makeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pp-assets-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            ADD_FAILURE() << "cannot make a temporary folder";
        return pattern;
    }
    std::filesystem::path prepare(const std::string& name) const {
        const std::filesystem::path path = std::filesystem::path(m_folder) / name;
        std::filesystem::create_directories(path.parent_path());
        return path;
    }
};

}  // namespace testing
