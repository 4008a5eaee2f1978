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
    const double wrapped = std::fmod(trackTime + kTolerance, duration) - kTolerance;
    return static_cast<float>(std::max(wrapped, 0.0));
}

float TrackEntry::mixFraction() const {
    if (!mixingFrom || mixDuration <= 0)
        return 1;
    return static_cast<float>(std::min(1.0, mixTime / mixDuration));
}

}  // namespace skeleton
