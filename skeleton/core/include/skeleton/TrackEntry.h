#pragma once

namespace skeleton {

class Animation;

// An animation playing, or waiting, on a track. The animation belongs to the skeleton data.
struct TrackEntry {
    const Animation* animation = nullptr;
    bool loop = false;
    // Playing: seconds left before it starts. Queued: the previous entry's track time at which it starts.
    double delay = 0;
    // Seconds played.
    double trackTime = 0;

    // Where in the animation the entry is: wrapped when looping, held at the end otherwise.
    [[nodiscard]] float animationTime() const;
};

}  // namespace skeleton
