#pragma once

#include <vector>

#include "skeleton/Keyframes.h"
#include "skeleton/Timeline.h"

namespace skeleton {

enum class ColorChannel { Red, Green, Blue, Alpha };

// Keys channels of one slot's colour, one a channel of its keyframes.
class SlotColorTimeline : public Timeline {
public:
    SlotColorTimeline(size_t slot, std::vector<ColorChannel> channels, Keyframes keyframes);

    void apply(Skeleton& skeleton, float time) const override;
    void resetToSetup(Skeleton& skeleton) const override;
    [[nodiscard]] float duration() const override { return m_keyframes.duration(); }

private:
    size_t m_slot;
    std::vector<ColorChannel> m_channels;
    Keyframes m_keyframes;
};

}  // namespace skeleton
