#include "skeleton/DeformTimeline.h"

#include <array>

#include "Mixed.h"
#include "skeleton/Attachment.h"
#include "skeleton/Skeleton.h"

namespace skeleton {

namespace {

// deform moved alpha of the way to target, from base: the setup pose (no offsets) or the deform itself.
void mixOffsets(std::vector<Vec2>& deform, const std::vector<Vec2>& target, float alpha, MixBlend blend) {
    if (blend == MixBlend::Setup || deform.size() != target.size())
        deform.assign(target.size(), Vec2{});
    for (size_t i = 0; i < deform.size(); ++i)
        deform[i] = {mixed(deform[i].x, target[i].x, alpha), mixed(deform[i].y, target[i].y, alpha)};
}

// The offsets percent of the way from frame to the next.
void keyedOffsets(const std::vector<std::vector<Vec2>>& offsets, size_t frame, float percent,
                  std::vector<Vec2>& out) {
    const std::vector<Vec2>& from = offsets[frame];
    out = from;
    if (frame + 1 == offsets.size() || percent == 0)
        return;
    const std::vector<Vec2>& to = offsets[frame + 1];
    for (size_t i = 0; i < out.size(); ++i)
        out[i] += (to[i] - from[i]) * percent;
}

}  // namespace

DeformTimeline::DeformTimeline(size_t slot, const Attachment& attachment, Keyframes curve,
                               std::vector<std::vector<Vec2>> offsets)
    : m_slot(slot), m_attachment(&attachment), m_curve(std::move(curve)), m_offsets(std::move(offsets)) {}

void DeformTimeline::apply(Skeleton& skeleton, float time, const TimelineMix& mix) const {
    if (!skeleton.slots()[m_slot].showsKeysOf(*m_attachment))
        return;
    std::vector<Vec2>& deform = skeleton.slots()[m_slot].deform();
    const std::optional<size_t> frame = m_curve.frameAt(time);
    if (!frame) {
        if (mix.blend == MixBlend::Setup || (mix.blend == MixBlend::First && mix.alpha >= 1))
            deform.clear();
        else if (mix.blend == MixBlend::First && !deform.empty())
            mixOffsets(deform, std::vector<Vec2>(deform.size()), mix.alpha, mix.blend);
        return;
    }
    std::array<float, 1> position{};
    (void)m_curve.valuesAt(time, position);
    // Curves may overshoot the next frame, or fall short of this one: the offsets follow them.
    const float percent = position[0] - static_cast<float>(*frame);
    if (mix.alpha >= 1) {
        keyedOffsets(m_offsets, *frame, percent, deform);
        return;
    }
    std::vector<Vec2> keyed;
    keyedOffsets(m_offsets, *frame, percent, keyed);
    mixOffsets(deform, keyed, mix.alpha, mix.blend);
}

void DeformTimeline::resetToSetup(Skeleton& skeleton) const {
    if (skeleton.slots()[m_slot].showsKeysOf(*m_attachment))
        skeleton.slots()[m_slot].deform().clear();
}

void DeformTimeline::addProperties(std::vector<PropertyId>& out) const {
    out.push_back({PropertyId::Kind::Deform, 0, m_slot, m_attachment});
}

}  // namespace skeleton
