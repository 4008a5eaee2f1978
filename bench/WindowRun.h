#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ChildProgram.h"

namespace bench {

// One paced round played by a program in a window on a display, as a child (runQuietly): what it cost and
// each frame's time, from the --frame-times file it was told to write.
class WindowRun {
public:
    struct Frame {
        long number = 0;
        double milliseconds = 0;
        std::string scene;
    };

    // frameTimes is the file args tell the program to write the times to.
    static WindowRun play(const std::string& display, const std::string& program,
                          const std::vector<std::string>& args, const std::string& frameTimes);
    // A folder of that name and this process's id under the system's temporary one, made empty: rounds
    // run at once by several people each have their own.
    static std::filesystem::path freshFolder(const std::string& name);

    // False when the program did not end well or timed no frame.
    [[nodiscard]] bool finished() const { return m_child.finished && !m_frames.empty(); }
    // The counters every window round reports: frames, over_16.7ms, worst_ms, median_ms, peak_MB, cpu_s
    // (the program's) and displayCpuSeconds as xvfb_cpu_s; then its slowest frames.
    void report(benchmark::State& state, double displayCpuSeconds) const;

private:
    ChildRun m_child;
    std::vector<Frame> m_frames;
};

}  // namespace bench
