#include "skeleton/ClipRange.h"

#include "skeleton/ClippingAttachment.h"
#include "skeleton/Slot.h"

namespace skeleton {

const ClippingAttachment* ClipRange::enter(const Slot& slot) {
    const auto* clip = dynamic_cast<const ClippingAttachment*>(slot.attachment());
    if (!clip || m_clip)
        return nullptr;
    m_clip = clip;
    m_start = &slot;
    return clip;
}

bool ClipRange::leave(const Slot& slot) {
    if (!m_clip || &slot == m_start || slot.data().name != m_clip->endSlot())
        return false;
    reset();
    return true;
}

void ClipRange::reset() {
    m_clip = nullptr;
    m_start = nullptr;
}

}  // namespace skeleton
