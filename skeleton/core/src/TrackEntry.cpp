#include "skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

#include "skeleton/Animation.h"

namespace skeleton {

float TrackEntry::animationTime() const {
    const double duration = animation ? animation->duration() : 0;
    if (duration <= 0)
        return 0;
    if (!loop)
        return static_cast<float>(std::min(trackTime, duration));
    // Within the tolerance of the frame clock, a loop that has just come round starts again at 0.
    const double wrapped = std::fmod(trackTime + 1e-6, duration) - 1e-6;
    return static_cast<float>(std::max(wrapped, 0.0));
}

}  // namespace skeleton
