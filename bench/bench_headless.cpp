// How many times faster than real time the headless runner plays: the program plays window-round.script
// (every scene, the setting panel and a share of the invitation card, whose picture the game renders and
// saves as "Image_Save.png"; the script takes no shots) with --headless on SDL's dummy drivers, seeded,
// each time into a fresh writable folder. PP_WINDOW_PROGRAM names another build of the program to measure.
//
// Game seconds are the frames the script steps (each wait rounded to whole frames, and a frame after each
// touch, as the runner plays it) times 1/60. A run is timed from the spawn to the exit. Beside every run the
// same program starts and ends at once (--version: the loading and linking of its libraries, its static
// set-up and its exit); "after start" takes the median of those off the median run. Each figure is the
// median of the runs, with the fastest and the slowest beside it.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProgram.h"
#include "runner/Script.h"
#include "runner/ScriptPlayer.h"
#include "runner/ScriptTarget.h"

namespace {

const std::string kScript = std::string(PP_SOURCE_DIR) + "/bench/window-round.script";

// Counts the frames a script steps, playing it on nothing.
class FrameCounter : public runner::ScriptTarget {
public:
    void stepFrame() override { ++frames; }
    void touch(engine::TouchPhase, engine::Vec2, int) override {}
    void backKey() override {}
    void enterBackground() override {}
    void enterForeground() override {}
    void shot(const std::string&) override {}
    void dump() override {}

    long frames = 0;
};

// Zero when the script cannot be read.
double gameSecondsOf(const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const runner::Script script = runner::Script::parse(text.str());
    FrameCounter counter;
    if (in && script.ok())
        runner::ScriptPlayer(counter).play(script);
    return static_cast<double>(counter.frames) / 60.0;
}

struct Spread {
    double least = 0, median = 0, most = 0;
};

Spread spreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2], values.back()};
}

void addCounters(benchmark::State& state, const std::string& name, const Spread& spread) {
    state.counters[name] = spread.median;
    state.counters[name + "_min"] = spread.least;
    state.counters[name + "_max"] = spread.most;
}

// One round into a fresh folder, then the bare start; false when either did not finish.
bool playOnce(const std::string& program, bool traced, bench::ChildRun& round, bench::ChildRun& start) {
    std::string folder = (std::filesystem::temp_directory_path() / "pp-bench-headless-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        return false;
    std::vector<std::string> args = {"--headless",         "--seed",  "1",
                                     "--script",           kScript,   "--writable",
                                     folder + "/writable", "--shots", folder};
    if (traced)
        args.insert(args.end(), {"--trace", folder + "/trace.jsonl"});
    round = bench::runQuietly(program, args, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    start = bench::runQuietly(program, {"--version"});
    return round.finished && start.finished;
}

void BM_HeadlessRound(benchmark::State& state) {
    const std::string program = bench::programPath();
    const bool traced = state.range(0) != 0;
    const double gameSeconds = gameSecondsOf(kScript);
    if (gameSeconds <= 0) {
        state.SkipWithError(("cannot play the script " + kScript).c_str());
        return;
    }
    std::vector<double> walls, starts, cpus;
    for (auto _ : state) {
        bench::ChildRun round, start;
        if (!playOnce(program, traced, round, start)) {
            state.SkipWithError(("the program did not finish the round: " + program).c_str());
            return;
        }
        state.SetIterationTime(round.wallSeconds);
        walls.push_back(round.wallSeconds);
        starts.push_back(start.wallSeconds);
        cpus.push_back(round.cpuSeconds);
    }
    const Spread wall = spreadOf(walls);
    const Spread start = spreadOf(starts);
    state.counters["game_seconds"] = gameSeconds;
    addCounters(state, "game_seconds_per_wall_second",
                {gameSeconds / wall.most, gameSeconds / wall.median, gameSeconds / wall.least});
    state.counters["game_seconds_per_wall_second_after_start"] = gameSeconds / (wall.median - start.median);
    addCounters(state, "wall_ms", {wall.least * 1e3, wall.median * 1e3, wall.most * 1e3});
    addCounters(state, "start_ms", {start.least * 1e3, start.median * 1e3, start.most * 1e3});
    addCounters(state, "cpu_s", spreadOf(cpus));
}

}  // namespace

// 0: as a person runs it; 1: with --trace, as the tests run it.
BENCHMARK(BM_HeadlessRound)
    ->ArgName("traced")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
BENCHMARK_MAIN();
