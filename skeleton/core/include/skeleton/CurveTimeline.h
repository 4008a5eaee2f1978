#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "skeleton/Keyframes.h"
#include "skeleton/Timeline.h"

namespace skeleton {

// A timeline of interpolated values, each channel keying one value of the pose.
class CurveTimeline : public Timeline {
public:
    static constexpr size_t kMaxChannels = 7;

    void apply(Skeleton& skeleton, float time, const TimelineMix& mix) const final;
    void resetToSetup(Skeleton& skeleton) const override;
    [[nodiscard]] float duration() const final { return m_keyframes.duration(); }
    [[nodiscard]] const Keyframes& keyframes() const { return m_keyframes; }

protected:
    // What a channel's keyed values stand for.
    enum class Keyed : uint8_t {
        Value,
        OffsetFromSetup,
        FactorOfSetup,
        AngleFromSetup,  // an offset, mixed the shorter way round
    };

    explicit CurveTimeline(Keyframes keyframes);
    // The pose's values that the channels key, and their setup values, one a channel.
    virtual void bind(Skeleton& skeleton, std::span<float*> values, std::span<float> setup) const = 0;
    void setKeyed(size_t channel, Keyed keyed) { m_keyed[channel] = keyed; }

private:
    Keyframes m_keyframes;
    std::array<Keyed, kMaxChannels> m_keyed{};
};

}  // namespace skeleton
