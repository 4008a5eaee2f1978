#include "skeleton/DrawOrderTimeline.h"

#include "FrameSearch.h"
#include "skeleton/Skeleton.h"

namespace skeleton {

DrawOrderTimeline::DrawOrderTimeline(std::vector<Frame> frames) : m_frames(std::move(frames)) {}

void DrawOrderTimeline::apply(Skeleton& skeleton, float time, BeforeFirstKey before) const {
    const std::optional<size_t> frame = frameAt(m_frames, time, [](const Frame& f) { return f.time; });
    if (!frame && before == BeforeFirstKey::Keep)
        return;
    if (!frame || !m_frames[*frame].order) {
        skeleton.resetDrawOrder();
        return;
    }
    skeleton.setDrawOrder(*m_frames[*frame].order);
}

void DrawOrderTimeline::resetToSetup(Skeleton& skeleton) const {
    skeleton.resetDrawOrder();
}

float DrawOrderTimeline::duration() const {
    return m_frames.empty() ? 0 : m_frames.back().time;
}

}  // namespace skeleton
