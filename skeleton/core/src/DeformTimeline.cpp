#include "skeleton/DeformTimeline.h"

#include <array>

#include "skeleton/Attachment.h"
#include "skeleton/Skeleton.h"

namespace skeleton {

DeformTimeline::DeformTimeline(size_t slot, const Attachment& attachment, Keyframes curve,
                               std::vector<std::vector<Vec2>> offsets)
    : m_slot(slot), m_attachment(&attachment), m_curve(std::move(curve)), m_offsets(std::move(offsets)) {}

void DeformTimeline::apply(Skeleton& skeleton, float time, BeforeFirstKey before) const {
    if (!skeleton.slots()[m_slot].showsKeysOf(*m_attachment))
        return;
    std::vector<Vec2>& deform = skeleton.slots()[m_slot].deform();
    const std::optional<size_t> frame = m_curve.frameAt(time);
    if (!frame) {
        if (before == BeforeFirstKey::Setup)
            deform.clear();
        return;
    }
    std::array<float, 1> position{};
    (void)m_curve.valuesAt(time, position);
    // Curves may overshoot the next frame, or fall short of this one: the offsets follow them.
    const float percent = position[0] - static_cast<float>(*frame);
    const std::vector<Vec2>& from = m_offsets[*frame];
    deform = from;
    if (*frame + 1 == m_offsets.size() || percent == 0)
        return;
    const std::vector<Vec2>& to = m_offsets[*frame + 1];
    for (size_t i = 0; i < deform.size(); ++i)
        deform[i] += (to[i] - from[i]) * percent;
}

void DeformTimeline::resetToSetup(Skeleton& skeleton) const {
    if (skeleton.slots()[m_slot].showsKeysOf(*m_attachment))
        skeleton.slots()[m_slot].deform().clear();
}

}  // namespace skeleton
