#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace runner {

// The wall-clock time each frame's work took (its steps, and in a window its drawing and showing), so
// the frames that miss the 16.7 ms of 60 fps can be found: by a person with --frame-times, and by the
// benchmarks. Main thread only.
class FrameTimes {
public:
    struct Frame {
        uint64_t number;
        double milliseconds;
        std::string scene;  // the running scene's layer, as the trace names it
    };

    // Measures from its making to its end and adds that frame.
    class Measure {
    public:
        Measure(FrameTimes* times, uint64_t number, std::string scene);
        ~Measure();
        Measure(const Measure&) = delete;
        Measure& operator=(const Measure&) = delete;

    private:
        FrameTimes* m_times;  // null: measures nothing
        uint64_t m_number;
        std::string m_scene;
        std::chrono::steady_clock::time_point m_start;
    };

    void add(Frame frame) { m_frames.push_back(std::move(frame)); }
    [[nodiscard]] const std::vector<Frame>& frames() const { return m_frames; }
    // The slowest first, at most count of them.
    [[nodiscard]] std::vector<Frame> slowest(size_t count) const;
    // "frame,milliseconds,scene" lines in frame order after that header; false, with one line in error,
    // when the file cannot be written.
    bool write(const std::string& file, std::string& error) const;

private:
    std::vector<Frame> m_frames;
};

}  // namespace runner
