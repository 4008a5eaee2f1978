#pragma once

#include <string>

#include "skeleton/Attachment.h"
#include "skeleton/MeshAttachment.h"

namespace skeleton {

// A polygon that draws nothing itself: what the slots from its own to its end slot draw (in draw order)
// is cut to it. The polygon may be concave; its corners are bound to bones the way a mesh's vertices are.
class ClippingAttachment : public Attachment {
public:
    // endSlot: the name of the last slot clipped; empty (or a slot never reached) clips to the last slot.
    ClippingAttachment(const std::string& name, std::string endSlot, MeshGeometry corners);

    [[nodiscard]] const std::string& endSlot() const { return m_endSlot; }
    // The corners in skeleton space.
    void computeWorldVertices(std::span<const Bone> bones, const Slot& slot,
                              std::vector<Vec2>& out) const override;
    [[nodiscard]] size_t deformableCount() const override { return m_corners.deformableCount(); }

private:
    std::string m_endSlot;
    MeshAttachment m_corners;
};

}  // namespace skeleton
