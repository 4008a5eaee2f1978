// One scripted round of the game (window-round.script: every scene, the setting panel and a share) played
// by the program in a real window at the real pace, on this machine's GL: the time of every frame, from
// the program's --frame-times, and the window's peak memory. Where no display is set it starts an Xvfb of
// its own, when the machine has one; otherwise it says it skips. PP_WINDOW_PROGRAM names another build
// of the program to measure (an older one, for a before and after).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60.0;

struct Frame {
    long number = 0;
    double milliseconds = 0;
    std::string scene;
};

std::string programPath() {
    const char* other = std::getenv("PP_WINDOW_PROGRAM");
    return other && *other ? other : PP_PROGRAM;
}

// The first executable of that name on PATH; empty when there is none.
std::string onPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::string candidate = folder + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return "";
}

// A display for the round: the one set, or a virtual one this benchmark starts (and stops).
class Display {
public:
    Display() {
        if (const char* set = std::getenv("DISPLAY"); set && *set) {
            m_name = set;
            return;
        }
        const std::string xvfb = onPath("Xvfb");
        if (!xvfb.empty())
            start(xvfb);
    }
    ~Display() {
        if (m_server <= 0)
            return;
        kill(m_server, SIGTERM);
        waitpid(m_server, nullptr, 0);
    }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    [[nodiscard]] const std::string& name() const { return m_name; }

private:
    // Xvfb picks a free display number and writes it to the pipe once it takes clients.
    void start(const std::string& xvfb) {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        m_server = fork();
        if (m_server == 0) {
            close(ready[0]);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDERR_FILENO);
            const std::string fd = std::to_string(ready[1]);
            // A desktop's screen, which the window's first 1280x720 fits on.
            execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten",
                  "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        std::string number;
        char c = 0;
        while (m_server > 0 && read(ready[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(ready[0]);
        if (!number.empty())
            m_name = ":" + number;
    }

    std::string m_name;
    pid_t m_server = -1;
};

// Runs the program on the round; its peak resident memory in kilobytes, or -1 when it did not finish.
long playRound(const std::string& display, const std::string& folder, const std::string& frameTimes) {
    const std::string program = programPath();
    const std::string script = std::string(PP_SOURCE_DIR) + "/bench/window-round.script";
    const pid_t child = fork();
    if (child == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), "--script", script.c_str(), "--frame-times",
              frameTimes.c_str(), "--writable", folder.c_str(), "--shots", folder.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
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
        state.SkipWithError(("the program did not finish the round: " + programPath()).c_str());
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
