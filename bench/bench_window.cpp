// One scripted round of the game (window-round.script: every scene, the setting panel and a share) played
// by the program in a real window at the real pace, on this machine's GL: the time of every frame, from
// the program's --frame-times, the window's peak memory and the processor seconds of the program and of
// its virtual display. Where no display is set it starts an Xvfb of its own, when the machine has one;
// otherwise it says it skips. PP_WINDOW_PROGRAM names another build of the program to measure (an older
// one, for a before and after).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "ChildProgram.h"
#include "Display.h"
#include "WindowRun.h"

namespace {

void BM_WindowRound(benchmark::State& state) {
    Display display;
    if (display.name().empty()) {
        state.SkipWithError("skipped: no display, and no Xvfb to make one");
        return;
    }
    const std::filesystem::path folder = bench::WindowRun::freshFolder("pp-bench-window");
    const std::string frameTimes = (folder / "frames.csv").string();
    bench::WindowRun run;
    for (auto _ : state)
        run = bench::WindowRun::play(display.name(), bench::programPath(),
                                     {"--script", PP_SOURCE_DIR "/bench/window-round.script", "--frame-times",
                                      frameTimes, "--writable", folder.string(), "--shots", folder.string()},
                                     frameTimes);
    const double displaySeconds = display.stop();
    std::filesystem::remove_all(folder);
    if (!run.finished()) {
        state.SkipWithError(("the program did not finish the round: " + bench::programPath()).c_str());
        return;
    }
    run.report(state, displaySeconds);
}

}  // namespace

BENCHMARK(BM_WindowRound)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_MAIN();
