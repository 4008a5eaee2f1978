#pragma once

#include <optional>
#include <vector>

#include "skeleton/Timeline.h"

namespace skeleton {

// Reorders the slots at each frame: a full order of slot indices, or none for the setup order.
class DrawOrderTimeline : public Timeline {
public:
    struct Frame {
        float time = 0;
        std::optional<std::vector<size_t>> order;
    };

    explicit DrawOrderTimeline(std::vector<Frame> frames);

    void apply(Skeleton& skeleton, float time, const TimelineMix& mix) const override;
    void resetToSetup(Skeleton& skeleton) const override;
    void addProperties(std::vector<PropertyId>& out) const override;
    [[nodiscard]] float duration() const override;

private:
    std::vector<Frame> m_frames;
};

}  // namespace skeleton
