#pragma once

#include <vector>

#include "skeleton/CurveTimeline.h"

namespace skeleton {

enum class ColorChannel { Red, Green, Blue, Alpha };

// Keys channels of one slot's colour, one a channel of its keyframes.
class SlotColorTimeline : public CurveTimeline {
public:
    SlotColorTimeline(size_t slot, std::vector<ColorChannel> channels, Keyframes keyframes);

    void resetToSetup(Skeleton& skeleton) const override;

private:
    void applyValues(Skeleton& skeleton, std::span<const float> values) const override;

    size_t m_slot;
    std::vector<ColorChannel> m_channels;
};

}  // namespace skeleton
