#include "skeleton/CurveTimeline.h"

#include <stdexcept>

#include "Mixed.h"

namespace skeleton {

CurveTimeline::CurveTimeline(Keyframes keyframes) : m_keyframes(std::move(keyframes)) {
    if (m_keyframes.channelCount() > kMaxChannels)
        throw std::invalid_argument("too many channels");
}

void CurveTimeline::apply(Skeleton& skeleton, float time, const TimelineMix& mix) const {
    const size_t channels = m_keyframes.channelCount();
    std::array<float, kMaxChannels> targets{};
    const bool keyed = m_keyframes.valuesAt(time, std::span<float>(targets.data(), channels));
    if (!keyed && mix.blend == MixBlend::Replace)
        return;
    if (!keyed && (mix.blend == MixBlend::Setup || mix.alpha >= 1)) {
        resetToSetup(skeleton);
        return;
    }
    std::array<float*, kMaxChannels> values{};
    std::array<float, kMaxChannels> setup{};
    bind(skeleton, std::span<float*>(values.data(), channels), std::span<float>(setup.data(), channels));
    for (size_t channel = 0; channel < channels; ++channel) {
        float& target = targets[channel];
        // Before the first key the pose goes toward the setup pose.
        if (!keyed)
            target = setup[channel];
        else if (m_keyed[channel] == Keyed::FactorOfSetup)
            target = setup[channel] * target;
        else if (m_keyed[channel] != Keyed::Value)
            target = setup[channel] + target;
        const float base = mix.blend == MixBlend::Setup ? setup[channel] : *values[channel];
        *values[channel] = m_keyed[channel] == Keyed::AngleFromSetup ? mixedAngle(base, target, mix.alpha)
                                                                     : mixed(base, target, mix.alpha);
    }
}

void CurveTimeline::resetToSetup(Skeleton& skeleton) const {
    const size_t channels = m_keyframes.channelCount();
    std::array<float*, kMaxChannels> values{};
    std::array<float, kMaxChannels> setup{};
    bind(skeleton, std::span<float*>(values.data(), channels), std::span<float>(setup.data(), channels));
    for (size_t channel = 0; channel < channels; ++channel)
        *values[channel] = setup[channel];
}

}  // namespace skeleton
