#include "skeleton/SlotColorTimeline.h"

#include <algorithm>
#include <stdexcept>

#include "skeleton/Skeleton.h"

namespace skeleton {

namespace {

// In the order of ColorChannel, the dark ones after the light.
constexpr float Color::*kComponents[] = {&Color::r, &Color::g, &Color::b, &Color::a};
constexpr size_t kLightChannels = 4;
constexpr Color kBlack{0, 0, 0, 1};

float Color::*component(ColorChannel channel) {
    return kComponents[static_cast<size_t>(channel) % kLightChannels];
}

bool isDark(ColorChannel channel) {
    return static_cast<size_t>(channel) >= kLightChannels;
}

}  // namespace

SlotColorTimeline::SlotColorTimeline(size_t slot, std::vector<ColorChannel> channels, Keyframes keyframes)
    : CurveTimeline(std::move(keyframes)), m_slot(slot), m_channels(std::move(channels)) {
    if (m_channels.size() != this->keyframes().channelCount())
        throw std::invalid_argument("one colour channel a keyframe channel");
}

void SlotColorTimeline::bind(Skeleton& skeleton, std::span<float*> values, std::span<float> setup) const {
    Slot& slot = skeleton.slots()[m_slot];
    for (size_t channel = 0; channel < values.size(); ++channel) {
        const ColorChannel keyed = m_channels[channel];
        if (isDark(keyed) && !slot.dark())
            slot.dark() = kBlack;
        Color& color = isDark(keyed) ? *slot.dark() : slot.color();
        values[channel] = &(color.*component(keyed));
        const Color& setupColor = isDark(keyed) ? slot.data().dark.value_or(kBlack) : slot.data().color;
        setup[channel] = setupColor.*component(keyed);
    }
}

bool SlotColorTimeline::keysDark() const {
    return std::any_of(m_channels.begin(), m_channels.end(), isDark);
}

void SlotColorTimeline::resetToSetup(Skeleton& skeleton) const {
    CurveTimeline::resetToSetup(skeleton);
    if (keysDark())
        skeleton.slots()[m_slot].dark() = skeleton.slots()[m_slot].data().dark;
}

void SlotColorTimeline::addProperties(std::vector<PropertyId>& out) const {
    for (ColorChannel channel : m_channels)
        out.push_back({PropertyId::Kind::SlotColor, static_cast<uint8_t>(channel), m_slot});
}

}  // namespace skeleton
