#pragma once

#include <compare>
#include <cstdint>
#include <vector>

namespace skeleton {

class Skeleton;

// What a timeline's keys are weighed against.
enum class MixBlend {
    Setup,    // the setup pose; the setup pose before the first key
    First,    // the pose as it is; toward the setup pose before the first key (the lowest track)
    Replace,  // the pose as it is; left alone before the first key (higher tracks)
};

// An animation mixing out keys no attachment, draw order or other switch of its own: those go back to
// the setup pose (with MixBlend::Setup) or stay as they are.
enum class MixDirection { In, Out };

// How a timeline poses: at alpha 1 the keyed values replace what is there, partway they are mixed with it.
struct TimelineMix {
    float alpha = 1;
    MixBlend blend = MixBlend::First;
    MixDirection direction = MixDirection::In;
};

// One property of a posed skeleton that timelines key, so that animations keying the same ones can be
// told apart from those that do not.
struct PropertyId {
    enum class Kind : uint8_t {
        Bone,
        SlotColor,
        Attachment,
        Deform,
        Sequence,
        DrawOrder,
        Ik,
        Transform,
        Path
    };

    Kind kind = Kind::Bone;
    uint8_t part = 0;  // which of the item's properties
    size_t index = 0;  // of the bone, slot or constraint
    const void* attachment = nullptr;

    auto operator<=>(const PropertyId&) const = default;
};

// One keyed property (or group of properties) of an animation.
class Timeline {
public:
    Timeline() = default;
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;
    virtual ~Timeline() = default;

    // Poses what it keys at time (seconds into the animation).
    virtual void apply(Skeleton& skeleton, float time, const TimelineMix& mix) const = 0;
    // Returns what it keys to the setup pose.
    virtual void resetToSetup(Skeleton& skeleton) const = 0;
    // The time of its last frame.
    [[nodiscard]] virtual float duration() const = 0;
    // Adds the properties it keys.
    virtual void addProperties(std::vector<PropertyId>& out) const = 0;
};

}  // namespace skeleton
