#include "skeleton/Slot.h"

#include "skeleton/Attachment.h"

namespace skeleton {

bool Slot::showsKeysOf(const Attachment& keyed) const {
    return m_attachment && &m_attachment->timelineAttachment() == &keyed;
}

}  // namespace skeleton
