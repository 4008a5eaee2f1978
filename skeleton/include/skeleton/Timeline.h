#pragma once

namespace skeleton {

class Skeleton;

// One keyed property (or group of properties) of an animation.
class Timeline {
public:
    Timeline() = default;
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;
    virtual ~Timeline() = default;

    // Poses what it keys at time (seconds into the animation). Before its first frame: the setup pose.
    virtual void apply(Skeleton& skeleton, float time) const = 0;
    // Returns what it keys to the setup pose.
    virtual void resetToSetup(Skeleton& skeleton) const = 0;
    // The time of its last frame.
    [[nodiscard]] virtual float duration() const = 0;
};

}  // namespace skeleton
