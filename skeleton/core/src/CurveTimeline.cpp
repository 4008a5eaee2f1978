#include "skeleton/CurveTimeline.h"

#include <array>
#include <stdexcept>

namespace skeleton {

CurveTimeline::CurveTimeline(Keyframes keyframes) : m_keyframes(std::move(keyframes)) {
    if (m_keyframes.channelCount() > kMaxChannels)
        throw std::invalid_argument("too many channels");
}

void CurveTimeline::apply(Skeleton& skeleton, float time, BeforeFirstKey before) const {
    std::array<float, kMaxChannels> values{};
    if (m_keyframes.valuesAt(time, values)) {
        applyValues(skeleton, std::span<const float>(values.data(), m_keyframes.channelCount()));
    } else if (before == BeforeFirstKey::Setup) {
        resetToSetup(skeleton);
    }
}

}  // namespace skeleton
