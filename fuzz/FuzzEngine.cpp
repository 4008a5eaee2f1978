#include "FuzzEngine.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/core/EventHub.h"
#include "engine/sdl/SdlDecoders.h"
#include "engine/sdl/SdlRenderer.h"

namespace {

std::string makeFolder() {
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "pp-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) {
        std::perror("fuzz: cannot make a folder");
        std::abort();
    }
    return pattern;
}

}  // namespace

const std::string& FuzzEngine::folder() {
    static const std::string folder = makeFolder();
    return folder;
}

engine::Engine& FuzzEngine::get() {
    static engine::Engine* const theEngine = [] {
        engine::EngineOptions options;
        options.resourcesDir = folder();
        options.writableDir = folder();
        options.renderer = engine::SdlRenderer::headless(1024, 768);
        // Lives for the process, like the fuzzer's run: never deleted.
        auto* made = new engine::Engine(engine::withSdlDecoders(std::move(options)));
        made->events().addListener([](const engine::Event& event) {
            if (event.kind == "assert")
                std::abort();
        });
        // Registered after folder() has built its static string, so the handler runs before that
        // string is destroyed.
        std::atexit([] { std::filesystem::remove_all(folder()); });
        return made;
    }();
    return *theEngine;
}
