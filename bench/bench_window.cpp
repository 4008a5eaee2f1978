// One scripted round of the game (window-round.script: every scene, the setting panel and a share) played
// by the program in a real window at the real pace, on this machine's GL: the time of every frame, from
// the program's --frame-times, and the window's peak memory. Where no display is set it starts an Xvfb of
// its own, when the machine has one; otherwise it says it skips. PP_WINDOW_PROGRAM names another build
// of the program to measure (an older one, for a before and after).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProgram.h"
#include "Display.h"

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60.0;

struct Frame {
    long number = 0;
    double milliseconds = 0;
    std::string scene;
};

// Runs the program on the round; its peak resident memory in kilobytes, or -1 when it did not finish.
long playRound(const std::string& display, const std::string& folder, const std::string& frameTimes) {
    const std::string script = std::string(PP_SOURCE_DIR) + "/bench/window-round.script";
    const bench::ChildRun run = bench::runQuietly(
        bench::programPath(),
        {"--script", script, "--frame-times", frameTimes, "--writable", folder, "--shots", folder},
        {"DISPLAY=" + display});
    return run.finished ? run.peakKilobytes : -1;
}

std::vector<Frame> readFrames(const std::string& file) {
    std::vector<Frame> frames;
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line)) {
        std::stringstream fields(line);
        Frame frame;
        std::string number, milliseconds;
        std::getline(fields, number, ',');
        std::getline(fields, milliseconds, ',');
        std::getline(fields, frame.scene);
        frame.number = std::stol(number);
        frame.milliseconds = std::stod(milliseconds);
        frames.push_back(frame);
    }
    return frames;
}

void BM_WindowRound(benchmark::State& state) {
    const Display display;
    if (display.name().empty()) {
        state.SkipWithError("skipped: no display, and no Xvfb to make one");
        return;
    }
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pp-bench-window";
    std::filesystem::create_directories(folder);
    const std::string frameTimes = (folder / "frames.csv").string();
    long peakKilobytes = -1;
    for (auto _ : state)
        peakKilobytes = playRound(display.name(), folder.string(), frameTimes);
    std::vector<Frame> frames = readFrames(frameTimes);
    std::filesystem::remove_all(folder);
    if (peakKilobytes < 0 || frames.empty()) {
        state.SkipWithError(("the program did not finish the round: " + bench::programPath()).c_str());
        return;
    }
    std::stable_sort(frames.begin(), frames.end(),
                     [](const Frame& a, const Frame& b) { return a.milliseconds > b.milliseconds; });
    const auto late = std::count_if(frames.begin(), frames.end(),
                                    [](const Frame& frame) { return frame.milliseconds > kFrameBudgetMs; });
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["over_16.7ms"] = static_cast<double>(late);
    state.counters["worst_ms"] = frames.front().milliseconds;
    state.counters["peak_MB"] = static_cast<double>(peakKilobytes) / 1024.0;
    for (size_t i = 0; i < std::min<size_t>(5, frames.size()); ++i)
        std::printf("  slow frame %ld: %.1f ms in %s\n", frames[i].number, frames[i].milliseconds,
                    frames[i].scene.c_str());
}

}  // namespace

BENCHMARK(BM_WindowRound)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_MAIN();
