// The services' share of a frame: a burst of settings-store flushes (a scene build caching its skeletons
// makes 25), written at once or coalesced into the frame's one write, and one picture of the window.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/EventHub.h"
#include "engine/core/Log.h"
#include "engine/services/PngWriter.h"
#include "engine/services/SettingsStore.h"

namespace {

constexpr int flushesPerBuild = 25;

// The name is fixed, so both store benchmarks use the same settings file; each removes it after
// its loop and leaves none for the next.
std::string scratchFile(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("pp-bench-" + name)).string();
}

// Both modes run the same calls, so their times differ only by what deferWrites changes. The 60
// integer keys are set before timing; with the 25 flags of a burst the store has been given 85
// keys.
void storeBurst(benchmark::State& state, bool deferred) {
    engine::EventHub hub;
    engine::Log log(hub);
    const std::string file = scratchFile("settings.xml");
    engine::SettingsStore store(file, hub, log);
    if (deferred)
        store.deferWrites();
    for (int key = 0; key < 60; ++key)
        store.setInteger("SpineDataIndexNumber_" + std::to_string(key), key);
    for (auto _ : state) {
        for (int i = 0; i < flushesPerBuild; ++i) {
            store.setBool("SpineDataFlag_" + std::to_string(i), true);
            store.flush();
        }
        // Inside the timed loop, so the deferred mode pays for its write in the pass that caused
        // it.
        store.writePending();  // the frame's end
    }
    std::filesystem::remove(file);
}

void BM_StoreBurstWrittenAtOnce(benchmark::State& state) {
    storeBurst(state, false);
}
void BM_StoreBurstWrittenAtFrameEnd(benchmark::State& state) {
    storeBurst(state, true);
}

// A window-sized frame with the flat areas and gradients of the game's pictures.
std::vector<uint8_t> windowFrame() {
    // Four bytes a pixel, row by row: 1024 * 768 * 4 = 3,145,728 bytes.
    std::vector<uint8_t> rgba(1024 * 768 * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        const size_t pixel = i / 4;
        const size_t x = pixel % 1024;
        const size_t y = pixel / 1024;
        // The last row gives 767 / 3 = 255, so the value just fits a byte.
        rgba[i] = static_cast<uint8_t>(y / 3);
        // Sixteen vertical bands of 64 pixels, from 0 to 240.
        rgba[i + 1] = static_cast<uint8_t>((x / 64) * 16);
        // The left half is flat; the right half is a gradient that starts over every 256 rows.
        rgba[i + 2] = static_cast<uint8_t>(x < 512 ? 200 : y % 256);
        rgba[i + 3] = 255;
    }
    return rgba;
}

void BM_PictureOfTheWindow(benchmark::State& state) {
    const std::vector<uint8_t> frame = windowFrame();
    const std::string file = scratchFile("picture.png");
    std::string error;
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::PngWriter::savePngAtomically(file, 1024, 768, frame, error));
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
    std::filesystem::remove(file);
}

// The same frame encoded without a file path; set against BM_PictureOfTheWindow it shows what
// saving adds.
void BM_PictureEncoded(benchmark::State& state) {
    const std::vector<uint8_t> frame = windowFrame();
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::PngWriter::encodePng(1024, 768, frame));
}

}  // namespace

BENCHMARK(BM_StoreBurstWrittenAtOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreBurstWrittenAtFrameEnd)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureEncoded)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureOfTheWindow)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
