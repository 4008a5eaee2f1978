#include "skeleton/ClippingAttachment.h"

namespace skeleton {

ClippingAttachment::ClippingAttachment(const std::string& name, std::string endSlot, MeshGeometry corners)
    : Attachment(name, nullptr, Color{}),
      m_endSlot(std::move(endSlot)),
      m_corners(name, nullptr, Color{}, std::move(corners)) {}

void ClippingAttachment::computeWorldVertices(const Skeleton& skeleton, const Slot& slot,
                                              std::vector<Vec2>& out) const {
    m_corners.computeWorldVertices(skeleton, slot, out);
}

}  // namespace skeleton
