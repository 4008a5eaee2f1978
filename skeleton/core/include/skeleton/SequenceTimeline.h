#pragma once

#include <cstddef>
#include <vector>

#include "skeleton/Timeline.h"

namespace skeleton {

class SequenceAttachment;

// How a sequence key plays the frames from its index on, one each delay seconds. The reverse modes play
// the frames of their forward mode counted from the last frame back.
enum class SequenceMode { Hold, Once, Loop, Pingpong, OnceReverse, LoopReverse, PingpongReverse };

// Chooses the frame one slot shows of a sequence attachment (see Slot::sequenceIndex()). Keys nothing while
// the slot shows another attachment. The attachment belongs to the skeleton data, as the timeline does.
class SequenceTimeline : public Timeline {
public:
    struct Frame {
        float time = 0;
        SequenceMode mode = SequenceMode::Hold;
        int index = 0;
        float delay = 0;  // seconds a frame; 0 holds the index
    };

    SequenceTimeline(size_t slot, const SequenceAttachment& attachment, std::vector<Frame> frames);

    void apply(Skeleton& skeleton, float time, const TimelineMix& mix) const override;
    void resetToSetup(Skeleton& skeleton) const override;
    void addProperties(std::vector<PropertyId>& out) const override;
    [[nodiscard]] float duration() const override;
    // The frame shown time seconds after the key, of count frames.
    [[nodiscard]] static int frameAfter(const Frame& key, float time, int count);

private:
    size_t m_slot;
    const SequenceAttachment* m_attachment;
    std::vector<Frame> m_frames;
};

}  // namespace skeleton
