#pragma once

#include <string>

#include "skeleton/PolygonAttachment.h"

namespace skeleton {

// A polygon that cuts what the slots after its own draw, up to and with its end slot (in draw order), to
// its shape (see ClipRange). The polygon may be concave.
class ClippingAttachment : public PolygonAttachment {
public:
    // endSlot: the name of the last slot clipped; empty (or a slot never reached) clips to the last slot.
    ClippingAttachment(const std::string& name, std::string endSlot, MeshGeometry corners);

    [[nodiscard]] const std::string& endSlot() const { return m_endSlot; }

private:
    std::string m_endSlot;
};

}  // namespace skeleton
