// How soon the program shows its first frame after it is started, against a bare SDL window (bare_window:
// the same window and renderer, one cleared frame). Both run in a real window on this machine's GL (an
// Xvfb of the benchmark's own where no display is set), alternately, PP_START_RUNS times each (default
// 20), after one run of each that warms the file cache. A run is timed from just before the fork that
// execs it to the moment its first SDL_RenderPresent returns, which first_frame_mark, preloaded into both,
// writes down before it ends the process. The game opens as for a person (no script), with a writable
// folder of the benchmark's that the warm-up run has filled. Reported: the medians first_frame_ms and
// bare_window_ms, and first_frame_ms over bare_window_ms as ratio; min, median and max are printed.
// PP_WINDOW_PROGRAM names another build of the program to measure (an older one, for a before and after).
// The sound device is whatever SDL finds: SDL_AUDIODRIVER passes through.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ChildProgram.h"
#include "Display.h"
#include "WindowRun.h"

namespace {

constexpr unsigned kTimeoutSeconds = 30;

int runCount() {
    const char* asked = std::getenv("PP_START_RUNS");
    const int count = asked ? std::atoi(asked) : 0;
    return count > 0 ? count : 20;
}

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Milliseconds from the fork to the first frame presented; negative when the program showed none.
double timeFirstFrame(const std::string& display, const std::vector<std::string>& command,
                      const std::filesystem::path& mark) {
    std::filesystem::remove(mark);
    const long long started = monotonicNanoseconds();
    const pid_t child = fork();
    if (child == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("LD_PRELOAD", PP_FIRST_FRAME_MARK_LIBRARY, 1);
        setenv("PP_FIRST_FRAME_MARK", mark.c_str(), 1);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        // A program that never presents would wait for a person forever.
        alarm(kTimeoutSeconds);
        std::vector<char*> args;
        for (const std::string& arg : command)
            args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return -1;
    long long presented = 0;
    std::ifstream(mark) >> presented;
    return presented > 0 ? static_cast<double>(presented - started) / 1e6 : -1;
}

struct Spread {
    double min = 0, median = 0, max = 0;
};

Spread spreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {values.front(), median, values.back()};
}

void BM_Start(benchmark::State& state) {
    const Display display;
    if (display.name().empty()) {
        state.SkipWithError("skipped: no display, and no Xvfb to make one");
        return;
    }
    const std::filesystem::path folder = bench::WindowRun::freshFolder("pp-bench-start");
    const std::filesystem::path mark = folder / "first-frame";
    const std::vector<std::string> game{bench::programPath(), "--writable", (folder / "writable").string()};
    const std::vector<std::string> bare{PP_BARE_WINDOW};
    std::vector<double> gameTimes, bareTimes;
    bool shown =
        timeFirstFrame(display.name(), game, mark) > 0 && timeFirstFrame(display.name(), bare, mark) > 0;
    for (auto _ : state) {
        // Each pair swaps which goes first, so neither always follows the other.
        for (int i = 0; shown && i < runCount(); ++i) {
            const bool gameFirst = i % 2 == 0;
            const double first = timeFirstFrame(display.name(), gameFirst ? game : bare, mark);
            const double second = timeFirstFrame(display.name(), gameFirst ? bare : game, mark);
            shown = first > 0 && second > 0;
            gameTimes.push_back(gameFirst ? first : second);
            bareTimes.push_back(gameFirst ? second : first);
        }
    }
    std::filesystem::remove_all(folder);
    if (!shown) {
        state.SkipWithError(("no first frame from " + bench::programPath() + " or the bare window").c_str());
        return;
    }
    const Spread gameSpread = spreadOf(gameTimes), bareSpread = spreadOf(bareTimes);
    state.counters["first_frame_ms"] = gameSpread.median;
    state.counters["bare_window_ms"] = bareSpread.median;
    state.counters["ratio"] = gameSpread.median / bareSpread.median;
    std::printf("  first frame  min/median/max %.1f/%.1f/%.1f ms over %zu runs\n", gameSpread.min,
                gameSpread.median, gameSpread.max, gameTimes.size());
    std::printf("  bare window  min/median/max %.1f/%.1f/%.1f ms\n", bareSpread.min, bareSpread.median,
                bareSpread.max);
}

}  // namespace

BENCHMARK(BM_Start)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
