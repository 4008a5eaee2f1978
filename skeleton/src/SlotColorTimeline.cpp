#include "skeleton/SlotColorTimeline.h"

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
    : CurveTimeline(std::move(keyframes)), m_slot(slot), m_channels(std::move(channels)) {}

void SlotColorTimeline::applyValues(Skeleton& skeleton, std::span<const float> values) const {
    Color& color = skeleton.slots()[m_slot].color();
    for (size_t channel = 0; channel < m_channels.size() && channel < values.size(); ++channel)
        component(color, m_channels[channel]) = values[channel];
}

void SlotColorTimeline::resetToSetup(Skeleton& skeleton) const {
    Slot& slot = skeleton.slots()[m_slot];
    for (ColorChannel channel : m_channels) component(slot.color(), channel) = component(slot.data().color, channel);
}

}  // namespace skeleton
