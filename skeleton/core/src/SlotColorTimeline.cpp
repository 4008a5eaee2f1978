#include "skeleton/SlotColorTimeline.h"

#include "skeleton/Skeleton.h"

namespace skeleton {

namespace {

// In the order of ColorChannel.
constexpr float Color::*kComponents[] = {&Color::r, &Color::g, &Color::b, &Color::a};

float Color::*component(ColorChannel channel) {
    return kComponents[static_cast<size_t>(channel)];
}

}  // namespace

SlotColorTimeline::SlotColorTimeline(size_t slot, std::vector<ColorChannel> channels, Keyframes keyframes)
    : CurveTimeline(std::move(keyframes)), m_slot(slot), m_channels(std::move(channels)) {}

void SlotColorTimeline::applyValues(Skeleton& skeleton, std::span<const float> values) const {
    Color& color = skeleton.slots()[m_slot].color();
    for (size_t channel = 0; channel < m_channels.size() && channel < values.size(); ++channel)
        color.*component(m_channels[channel]) = values[channel];
}

void SlotColorTimeline::resetToSetup(Skeleton& skeleton) const {
    Slot& slot = skeleton.slots()[m_slot];
    for (ColorChannel channel : m_channels)
        slot.color().*component(channel) = slot.data().color.*component(channel);
}

}  // namespace skeleton
