#pragma once

namespace runner {

struct FixedStepOptions {
    double step = 1.0 / 60;
    // After a stall (a dragged window, a debugger) at most this many steps catch up; the rest is dropped.
    int maxCatchUpSteps = 5;
};

// Turns real elapsed time into a whole number of fixed game steps, so game time never depends on the
// machine's speed. Reads no clock: the main loop passes the elapsed time in.
class FixedStepClock {
public:
    explicit FixedStepClock(FixedStepOptions options = {}) : m_options(options) {}

    // Adds elapsed seconds of real time; returns how many steps to run now.
    int advance(double elapsedSeconds);
    [[nodiscard]] double step() const { return m_options.step; }

private:
    FixedStepOptions m_options;
    double m_accumulated = 0;
};

}  // namespace runner
