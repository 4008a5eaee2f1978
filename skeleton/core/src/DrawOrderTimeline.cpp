#include "skeleton/DrawOrderTimeline.h"

#include "FrameSearch.h"
#include "SwitchAction.h"
#include "skeleton/Skeleton.h"

namespace skeleton {

DrawOrderTimeline::DrawOrderTimeline(std::vector<Frame> frames) : m_frames(std::move(frames)) {}

void DrawOrderTimeline::apply(Skeleton& skeleton, float time, const TimelineMix& mix) const {
    const std::optional<size_t> frame = frameAt(m_frames, time, [](const Frame& f) { return f.time; });
    const SwitchAction action = switchAction(frame.has_value(), mix);
    if (action == SwitchAction::Key && m_frames[*frame].order)
        skeleton.setDrawOrder(*m_frames[*frame].order);
    else if (action != SwitchAction::Leave)
        skeleton.resetDrawOrder();
}

void DrawOrderTimeline::resetToSetup(Skeleton& skeleton) const {
    skeleton.resetDrawOrder();
}

float DrawOrderTimeline::duration() const {
    return m_frames.empty() ? 0 : m_frames.back().time;
}

void DrawOrderTimeline::addProperties(std::vector<PropertyId>& out) const {
    out.push_back({PropertyId::Kind::DrawOrder});
}

}  // namespace skeleton
