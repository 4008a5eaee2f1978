#include "skeleton/SequenceAttachment.h"

#include <algorithm>

#include "skeleton/Slot.h"

namespace skeleton {

SequenceAttachment::SequenceAttachment(std::string name, std::vector<std::unique_ptr<Attachment>> frames,
                                       size_t setupFrame)
    : Attachment(std::move(name), frames.at(std::min(setupFrame, frames.size() - 1))->region(),
                 frames.front()->color()),
      m_frames(std::move(frames)),
      m_setupFrame(std::min(setupFrame, m_frames.size() - 1)) {}

const Attachment& SequenceAttachment::shownBy(const Slot& slot) const {
    const int index = slot.sequenceIndex();
    const bool keyed = index >= 0 && static_cast<size_t>(index) < m_frames.size();
    return *m_frames[keyed ? static_cast<size_t>(index) : m_setupFrame];
}

void SequenceAttachment::computeWorldVertices(std::span<const Bone> bones, const Slot& slot,
                                              std::vector<Vec2>& out) const {
    shownBy(slot).computeWorldVertices(bones, slot, out);
}

}  // namespace skeleton
