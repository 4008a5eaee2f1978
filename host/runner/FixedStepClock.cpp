#include "runner/FixedStepClock.h"

#include <algorithm>
#include <cmath>

namespace runner {

int FixedStepClock::advance(double elapsedSeconds) {
    m_accumulated += std::max(0.0, elapsedSeconds);
    // A hair under a whole step counts as one, so 60 ticks of 1/60 s make exactly 60 steps.
    const double tolerance = 1e-9;
    // Counted in double: a stall of many steps would not fit an int.
    const double due = std::floor(m_accumulated / m_options.step + tolerance);
    if (due > m_options.maxCatchUpSteps) {
        m_accumulated = 0;
        return m_options.maxCatchUpSteps;
    }
    m_accumulated = std::max(0.0, m_accumulated - due * m_options.step);
    return static_cast<int>(due);
}

}  // namespace runner
