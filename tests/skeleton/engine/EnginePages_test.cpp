#include "skeleton/EnginePages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/EventHub.h"
#include "engine/sdl/SdlDecoders.h"
#include "engine/services/PngWriter.h"
#include "skeleton/Atlas.h"
#include "skeleton/EngineAssets.h"
#include "skeleton/core/TestSupport.h"

namespace skeleton {
namespace {

// A page's name comes from the atlas file: a page that leads out of the atlas's folder is missing, however
// real the file it points at.
TEST(EnginePages, APageNamedOutsideTheAtlasFolderIsMissing) {
    test::TempFolder folder;
    std::filesystem::create_directories(folder.path("pack/chars"));
    std::filesystem::create_directories(folder.path("outside"));
    const std::vector<uint8_t> png = engine::PngWriter::encodePng(8, 8, std::vector<uint8_t>(8 * 8 * 4, 90));
    folder.write("outside/page.png", std::string(png.begin(), png.end()));
    folder.write("pack/chars/page.png", std::string(png.begin(), png.end()));
    engine::EngineOptions options;
    options.resourcesDir = folder.path("pack");
    options.writableDir = folder.path("pack");
    engine::Engine engine(engine::withSdlDecoders(std::move(options)));
    std::vector<std::string> missing;
    engine.events().addListener([&missing](const engine::Event& event) {
        if (event.kind == "missing")
            missing.push_back(std::get<std::string>(*event.field("file")));
    });
    EngineAssets assets(engine);
    const auto firstPage = [&](const std::string& page) -> engine::Image* {
        folder.write("pack/chars/a.atlas", "\n" + page + "\nsize: 8,8\nr\n  bounds: 0,0,1,1\n");
        const std::unique_ptr<Atlas> atlas = assets.loadAtlas("chars/a.atlas");
        return atlas ? assets.pages().image(atlas->pages()[0], false) : nullptr;
    };
    EXPECT_NE(firstPage("page.png"), nullptr);
    for (const std::string& page : {std::string("../../outside/page.png"), folder.path("outside/page.png")}) {
        SCOPED_TRACE(page);
        missing.clear();
        EXPECT_EQ(firstPage(page), nullptr);
        EXPECT_EQ(missing, std::vector<std::string>{"chars/" + page});
    }
}

}  // namespace
}  // namespace skeleton
