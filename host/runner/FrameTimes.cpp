/*
 * Records how long each frame took and gives the records back sorted by time or as a text file. A
 * Measure reads the clock when made and adds its frame when it goes out of scope, so the
 * FrameTimes it points to must outlive it.
 */
#include "runner/FrameTimes.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <utility>

namespace runner {

FrameTimes::Measure::Measure(FrameTimes* times, uint64_t number, std::string scene)
    : m_times(times),
      m_number(number),
      m_scene(std::move(scene)),
      m_start(std::chrono::steady_clock::now()) {}

FrameTimes::Measure::~Measure() {
    if (!m_times)
        return;
    // Taken from the steady clock, so a change of the system time cannot distort a frame.
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - m_start;
    m_times->add({m_number, took.count(), std::move(m_scene)});
}

std::vector<FrameTimes::Frame> FrameTimes::slowest(size_t count) const {
    // Sorts a copy, since write relies on the recorded order; the stable sort leaves equal times
    // in that order too.
    std::vector<Frame> sorted = m_frames;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Frame& a, const Frame& b) { return a.milliseconds > b.milliseconds; });
    sorted.resize(std::min(count, sorted.size()));
    return sorted;
}

bool FrameTimes::write(const std::string& file, std::string& error) const {
    std::ofstream out(file);
    out << "frame,milliseconds,scene\n";
    for (const Frame& frame : m_frames) {
        char milliseconds[32];
        std::snprintf(milliseconds, sizeof milliseconds, "%.3f", frame.milliseconds);
        out << frame.number << ',' << milliseconds << ',' << frame.scene << '\n';
    }
    out.flush();
    // A stream keeps its failed state, so this one check after the flush covers opening and
    // writing alike.
    if (out)
        return true;
    error = "cannot write the frame times to " + file;
    return false;
}

}  // namespace runner
