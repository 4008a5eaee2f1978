#pragma once

#include <vector>

#include "skeleton/Keyframes.h"
#include "skeleton/Timeline.h"
#include "skeleton/Vec2.h"

namespace skeleton {

class Attachment;

// Moves the vertices of one attachment of one slot away from the setup pose: each frame holds an offset for
// every vertex (every bone's share of a weighted vertex), and between frames the offsets are interpolated
// along the frames' curve. Keys nothing while the slot shows another attachment (a linked mesh that follows
// this one's keys counts as this one). The attachment belongs to the skeleton data, as the timeline does.
class DeformTimeline : public Timeline {
public:
    // curve: one channel whose value at frame i is i, so that its value between two frames tells how far
    // from the one to the next. offsets: one list a frame, all of one length.
    DeformTimeline(size_t slot, const Attachment& attachment, Keyframes curve,
                   std::vector<std::vector<Vec2>> offsets);

    void apply(Skeleton& skeleton, float time, const TimelineMix& mix) const override;
    void resetToSetup(Skeleton& skeleton) const override;
    void addProperties(std::vector<PropertyId>& out) const override;
    [[nodiscard]] float duration() const override { return m_curve.duration(); }

private:
    size_t m_slot;
    const Attachment* m_attachment;
    Keyframes m_curve;
    std::vector<std::vector<Vec2>> m_offsets;
};

}  // namespace skeleton
