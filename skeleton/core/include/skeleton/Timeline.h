#pragma once

namespace skeleton {

class Skeleton;

// What a timeline does before its first key: the lowest track shows the setup pose there, higher tracks
// leave what the tracks below them posed.
enum class BeforeFirstKey { Setup, Keep };

// One keyed property (or group of properties) of an animation.
class Timeline {
public:
    Timeline() = default;
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;
    virtual ~Timeline() = default;

    // Poses what it keys at time (seconds into the animation).
    virtual void apply(Skeleton& skeleton, float time, BeforeFirstKey before) const = 0;
    // Returns what it keys to the setup pose.
    virtual void resetToSetup(Skeleton& skeleton) const = 0;
    // The time of its last frame.
    [[nodiscard]] virtual float duration() const = 0;
};

}  // namespace skeleton
