#pragma once

#include <vector>

#include "skeleton/CurveTimeline.h"

namespace skeleton {

// The light colour's channels, then the dark (tint-black) colour's.
enum class ColorChannel { Red, Green, Blue, Alpha, DarkRed, DarkGreen, DarkBlue };

// Keys channels of one slot's colours, one a channel of its keyframes. Keying a dark channel of a slot
// without a dark colour gives it one, black where not keyed.
class SlotColorTimeline final : public CurveTimeline {
public:
    SlotColorTimeline(size_t slot, std::vector<ColorChannel> channels, Keyframes keyframes);

    // A dark colour the setup pose lacks goes again.
    void resetToSetup(Skeleton& skeleton) const override;
    void addProperties(std::vector<PropertyId>& out) const override;

private:
    void bind(Skeleton& skeleton, std::span<float*> values, std::span<float> setup) const override;
    [[nodiscard]] bool keysDark() const;

    size_t m_slot;
    std::vector<ColorChannel> m_channels;
};

}  // namespace skeleton
