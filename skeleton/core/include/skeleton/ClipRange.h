#pragma once

namespace skeleton {

class ClippingAttachment;
class Slot;

// Which clip cuts the slots as they are drawn, walking the draw order: a clipping attachment starts
// clipping at its slot, and the clip ends after its end slot is drawn, never on the slot that starts it;
// without an end slot, or with one not met after it, it lasts to the last slot. One clip at a time: a
// clipping attachment met while clipping is ignored.
class ClipRange {
public:
    // Before slot is drawn: the clip it starts, or null.
    const ClippingAttachment* enter(const Slot& slot);
    // After slot is drawn: true when the clip ended with it.
    bool leave(const Slot& slot);
    [[nodiscard]] const ClippingAttachment* clip() const { return m_clip; }
    // For the next walk.
    void reset();

private:
    const ClippingAttachment* m_clip = nullptr;
    const Slot* m_start = nullptr;
};

}  // namespace skeleton
