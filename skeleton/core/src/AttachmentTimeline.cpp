#include "skeleton/AttachmentTimeline.h"

#include "FrameSearch.h"
#include "SwitchAction.h"
#include "skeleton/Skeleton.h"

namespace skeleton {

AttachmentTimeline::AttachmentTimeline(size_t slot, std::vector<Frame> frames)
    : m_slot(slot), m_frames(std::move(frames)) {}

void AttachmentTimeline::apply(Skeleton& skeleton, float time, const TimelineMix& mix) const {
    const std::optional<size_t> frame = frameAt(m_frames, time, [](const Frame& f) { return f.time; });
    const SwitchAction action = switchAction(frame.has_value(), mix);
    if (action == SwitchAction::Setup)
        resetToSetup(skeleton);
    if (action != SwitchAction::Key)
        return;
    skeleton.slots()[m_slot].setAttachment(skeleton.attachment(m_slot, m_frames[*frame].attachmentName));
}

void AttachmentTimeline::resetToSetup(Skeleton& skeleton) const {
    Slot& slot = skeleton.slots()[m_slot];
    slot.setAttachment(skeleton.attachment(m_slot, slot.data().attachmentName));
}

float AttachmentTimeline::duration() const {
    return m_frames.empty() ? 0 : m_frames.back().time;
}

void AttachmentTimeline::addProperties(std::vector<PropertyId>& out) const {
    out.push_back({PropertyId::Kind::Attachment, 0, m_slot});
}

}  // namespace skeleton
