#include "RoundFade.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scheduler.h"

namespace engine {

bool RoundFade::hasReached(double time) const {
    return m_elapsed + timeTolerance >= time;
}

bool RoundFade::isFirstHalfOver() const {
    return hasReached(m_duration / 2.0);
}

bool RoundFade::isOver() const {
    return hasReached(m_duration);
}

uint8_t RoundFade::veilOpacity() const {
    if (isOver())
        return 0;
    const double half = m_duration / 2.0;
    const double thickness = isFirstHalfOver() ? (m_duration - m_elapsed) / half : m_elapsed / half;
    return static_cast<uint8_t>(std::lround(255.0 * std::clamp(thickness, 0.0, 1.0)));
}

}  // namespace engine
