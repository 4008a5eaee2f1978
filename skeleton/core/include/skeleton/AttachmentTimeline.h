#pragma once

#include <string>
#include <vector>

#include "skeleton/Timeline.h"

namespace skeleton {

// Switches one slot's attachment by name (empty: none) at each frame.
class AttachmentTimeline : public Timeline {
public:
    struct Frame {
        float time = 0;
        std::string attachmentName;
    };

    AttachmentTimeline(size_t slot, std::vector<Frame> frames);

    void apply(Skeleton& skeleton, float time, const TimelineMix& mix) const override;
    void resetToSetup(Skeleton& skeleton) const override;
    void addProperties(std::vector<PropertyId>& out) const override;
    [[nodiscard]] float duration() const override;

private:
    size_t m_slot;
    std::vector<Frame> m_frames;
};

}  // namespace skeleton
