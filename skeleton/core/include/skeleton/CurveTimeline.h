#pragma once

#include <span>

#include "skeleton/Keyframes.h"
#include "skeleton/Timeline.h"

namespace skeleton {

// A timeline of interpolated values.
class CurveTimeline : public Timeline {
public:
    static constexpr size_t kMaxChannels = 6;

    void apply(Skeleton& skeleton, float time, BeforeFirstKey before) const final;
    [[nodiscard]] float duration() const final { return m_keyframes.duration(); }
    [[nodiscard]] const Keyframes& keyframes() const { return m_keyframes; }

protected:
    explicit CurveTimeline(Keyframes keyframes);
    // One value a channel, at a time at or after the first key.
    virtual void applyValues(Skeleton& skeleton, std::span<const float> values) const = 0;

private:
    Keyframes m_keyframes;
};

}  // namespace skeleton
