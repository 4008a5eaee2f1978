// The frames of the game that do the most, on the software renderer and the generated asset pack: the one
// that builds the main screen (its images then decode on their threads) and the wait for those images, the
// one that builds the invitation card, a
// capture of the main screen as the setting panel's share takes it, and a picture of the window as the
// runner's `shot` takes one. Each iteration starts from a fresh engine, so no cache helps a later one.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/SkeletonLoader.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTarget.h"
#include "engine/sdl/SdlDecoders.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/services/ImageCache.h"
#include "engine/services/PngWriter.h"
#include "menus/SceneRegistry.h"

namespace {

constexpr float frameTime = 1.0f / 60.0f;

std::string scratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pp-bench-frames-XXXXXX").string();
    return mkdtemp(pattern.data());
}

// An engine on the asset pack that draws like the headless runner, with no scene yet.
class Game {
public:
    explicit Game(bool waitsForImages) : m_folder(scratchFolder()), m_engine(options(m_folder)) {
        m_engine.director().setWaitsForBackgroundWork(waitsForImages);
    }
    ~Game() { std::filesystem::remove_all(m_folder); }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The frame a scene of the game is built in and starts running.
    void buildFrame(const char* scene) {
        m_engine.director().runWithScene(SceneRegistry::find(scene)());
        m_engine.director().step(frameTime);
    }
    engine::Engine& engine() { return m_engine; }
    [[nodiscard]] const std::string& folder() const { return m_folder; }

private:
    static engine::EngineOptions options(const std::string& folder) {
        engine::EngineOptions options;
        options.resourcesDir = PP_RESOURCES_DIR;
        options.writableDir = folder;
        options.renderer = engine::SdlRenderer::headless(1024, 768);
        return engine::withSdlDecoders(std::move(options));
    }

    // Empties the skeleton cache once the engine, whose scenes point into it, has torn them down.
    struct SkeletonCacheRelease {
        ~SkeletonCacheRelease() { SkeletonLoader::releaseCache(); }
    };

    std::string m_folder;
    SkeletonCacheRelease m_cacheRelease;
    engine::Engine m_engine;
};

// Times the build of scene on a fresh engine each time; with untilDecoded, the wait for its images too.
void timeBuild(benchmark::State& state, const char* scene, bool untilDecoded) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>(untilDecoded);
        state.ResumeTiming();
        game->buildFrame(scene);
        if (untilDecoded)
            game->engine().images().finishDecoding();
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}

// The main thread's share of the frame that builds the main screen, as a window has it.
void BM_MainScreenBuildFrame(benchmark::State& state) {
    timeBuild(state, "main", false);
}
// From asking for the main screen until every one of its images is decoded.
void BM_MainScreenUntilDecoded(benchmark::State& state) {
    timeBuild(state, "main", true);
}
// The round's heaviest build: the invitation card, with its five text styles of many lines.
void BM_CardBuildFrame(benchmark::State& state) {
    timeBuild(state, "card", false);
}

// The share's capture over its two frames: the screen drawn off-screen and its save asked for (argument
// 0), then at the next frame's start the picture read back and its save begun (argument 1). The screen
// has been shown, so its textures are there, as in the game.
void BM_CaptureOfTheMainScreen(benchmark::State& state) {
    const bool timesTheReadBack = state.range(0) == 1;
    Game game(true);
    game.buildFrame("main");
    (void)game.engine().director().drawNow();
    engine::Node& screen = *game.engine().director().runningScene();
    for (auto _ : state) {
        if (timesTheReadBack)
            state.PauseTiming();
        engine::RenderTarget* target = engine::RenderTarget::create(1024, 768);
        target->render(screen);
        target->saveToFileAsync("Image_Save.png");
        if (timesTheReadBack)
            state.ResumeTiming();
        else
            state.PauseTiming();
        engine::RenderTarget::beginFrame();
        if (timesTheReadBack)
            state.PauseTiming();
        engine::RenderTarget::finishPendingSave();
        game.engine().director().step(frameTime);
        state.ResumeTiming();
    }
}

// A picture of the window: the frame drawn, read back, encoded and written.
void BM_PictureOfTheMainScreen(benchmark::State& state) {
    Game game(true);
    game.buildFrame("main");
    const std::string file = game.folder() + "/shot.png";
    std::string error;
    for (auto _ : state) {
        game.engine().director().drawWhole();
        int width = 0, height = 0;
        const std::vector<uint8_t> rgba = game.engine().renderer().readFrame(width, height);
        benchmark::DoNotOptimize(engine::PngWriter::savePngAtomically(file, width, height, rgba, error));
    }
}

}  // namespace

BENCHMARK(BM_MainScreenBuildFrame)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_MainScreenUntilDecoded)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CardBuildFrame)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CaptureOfTheMainScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureOfTheMainScreen)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
