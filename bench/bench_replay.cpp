// The same round as bench_window, but drawn by a plain SDL2 program (draw-replay) from a recording of what
// the game asked its renderer to draw: the cost of the drawing alone, done the straightforward way, with
// the same counters as bench_window so the two can be set side by side (bench/side-by-side). The recording
// is made first by this build's program (--record-draws) on the same display; PP_DRAW_RECORDING names a
// file to keep it in and to take it from on the next run. PP_REPLAY_LEVERS=1 has the replay apply the game's
// own savings too (draw-replay --levers), for information.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Display.h"
#include "WindowRun.h"

namespace {

// false when the program did not finish the round.
bool record(const Display& display, const std::filesystem::path& folder, const std::string& file) {
    const std::string frameTimes = (folder / "recorded-frames.csv").string();
    return bench::WindowRun::play(
               display.name(), PP_PROGRAM,
               {"--script", PP_SOURCE_DIR "/bench/window-round.script", "--record-draws", file,
                "--frame-times", frameTimes, "--writable", folder.string(), "--shots", folder.string()},
               frameTimes)
        .finished();
}

void BM_ReplayRound(benchmark::State& state) {
    Display display;
    if (display.name().empty()) {
        state.SkipWithError("skipped: no display, and no Xvfb to make one");
        return;
    }
    const std::filesystem::path folder = bench::WindowRun::freshFolder("pp-bench-replay");
    const char* kept = std::getenv("PP_DRAW_RECORDING");
    const std::string recording = kept && *kept ? kept : (folder / "round.draws").string();
    if (!std::filesystem::exists(recording) && !record(display, folder, recording)) {
        std::filesystem::remove_all(folder);
        state.SkipWithError("the program did not record the round: " PP_PROGRAM);
        return;
    }
    const std::string frameTimes = (folder / "frames.csv").string();
    std::vector<std::string> args{recording, "--frame-times", frameTimes};
    if (const char* levers = std::getenv("PP_REPLAY_LEVERS"); levers && std::string(levers) == "1")
        args.emplace_back("--levers");
    bench::WindowRun run;
    for (auto _ : state)
        run = bench::WindowRun::play(display.name(), PP_REPLAY, args, frameTimes);
    const double displaySeconds = display.stop();
    std::filesystem::remove_all(folder);
    if (!run.finished()) {
        state.SkipWithError(("the replay did not finish: " + recording).c_str());
        return;
    }
    run.report(state, displaySeconds);
}

}  // namespace

BENCHMARK(BM_ReplayRound)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_MAIN();
