#include "runner/FixedStepClock.h"

#include <algorithm>
#include <cmath>

namespace runner {

int FixedStepClock::advance(double elapsedSeconds) {
    m_accumulated += std::max(0.0, elapsedSeconds);
    // A hair under a whole step counts as one, so 60 ticks of 1/60 s make exactly 60 steps.
    const double tolerance = 1e-9;
    int steps = static_cast<int>(std::floor(m_accumulated / m_options.step + tolerance));
    m_accumulated = std::max(0.0, m_accumulated - steps * m_options.step);
    if (steps > m_options.maxCatchUpSteps) {
        steps = m_options.maxCatchUpSteps;
        m_accumulated = 0;
    }
    return steps;
}

}  // namespace runner
