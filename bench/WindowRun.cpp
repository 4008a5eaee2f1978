#include "WindowRun.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace bench {

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60.0;

std::vector<WindowRun::Frame> readFrames(const std::string& file) {
    std::vector<WindowRun::Frame> frames;
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line)) {
        std::stringstream fields(line);
        WindowRun::Frame frame;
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

}  // namespace

WindowRun WindowRun::play(const std::string& display, const std::string& program,
                          const std::vector<std::string>& args, const std::string& frameTimes) {
    std::remove(frameTimes.c_str());
    WindowRun run;
    run.m_child = runQuietly(program, args, {"DISPLAY=" + display});
    if (run.m_child.finished)
        run.m_frames = readFrames(frameTimes);
    return run;
}

std::filesystem::path WindowRun::freshFolder(const std::string& name) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

void WindowRun::report(benchmark::State& state, double displayCpuSeconds) const {
    std::vector<Frame> frames = m_frames;
    std::stable_sort(frames.begin(), frames.end(),
                     [](const Frame& a, const Frame& b) { return a.milliseconds > b.milliseconds; });
    const auto late = std::count_if(frames.begin(), frames.end(),
                                    [](const Frame& frame) { return frame.milliseconds > kFrameBudgetMs; });
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["over_16.7ms"] = static_cast<double>(late);
    state.counters["worst_ms"] = frames.front().milliseconds;
    state.counters["median_ms"] = frames[frames.size() / 2].milliseconds;
    // In MiB (the kernel's KiB over 1024), the program's resident pages with its shared libraries'.
    state.counters["peak_MB"] = static_cast<double>(m_child.peakKilobytes) / 1024.0;
    state.counters["cpu_s"] = m_child.cpuSeconds;
    state.counters["xvfb_cpu_s"] = displayCpuSeconds;
    for (size_t i = 0; i < std::min<size_t>(5, frames.size()); ++i)
        std::printf("  slow frame %ld: %.1f ms in %s\n", frames[i].number, frames[i].milliseconds,
                    frames[i].scene.c_str());
}

}  // namespace bench
