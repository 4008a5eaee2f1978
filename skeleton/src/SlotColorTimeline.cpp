#include "skeleton/SlotColorTimeline.h"

#include <array>

#include "skeleton/Skeleton.h"

namespace skeleton {

namespace {

// Color or const Color.
template <typename AnyColor>
auto& component(AnyColor& color, ColorChannel channel) {
    switch (channel) {
        case ColorChannel::Red: return color.r;
        case ColorChannel::Green: return color.g;
        case ColorChannel::Blue: return color.b;
        case ColorChannel::Alpha: return color.a;
    }
    return color.a;
}

}  // namespace

SlotColorTimeline::SlotColorTimeline(size_t slot, std::vector<ColorChannel> channels, Keyframes keyframes)
    : m_slot(slot), m_channels(std::move(channels)), m_keyframes(std::move(keyframes)) {}

void SlotColorTimeline::apply(Skeleton& skeleton, float time) const {
    std::array<float, 4> keyed{};
    if (!m_keyframes.valuesAt(time, keyed)) {
        resetToSetup(skeleton);
        return;
    }
    Color& color = skeleton.slots()[m_slot].color();
    for (size_t channel = 0; channel < m_channels.size(); ++channel)
        component(color, m_channels[channel]) = keyed[channel];
}

void SlotColorTimeline::resetToSetup(Skeleton& skeleton) const {
    Slot& slot = skeleton.slots()[m_slot];
    for (ColorChannel channel : m_channels) component(slot.color(), channel) = component(slot.data().color, channel);
}

}  // namespace skeleton
