#include "skeleton/ClippingAttachment.h"

namespace skeleton {

ClippingAttachment::ClippingAttachment(const std::string& name, std::string endSlot, MeshGeometry corners)
    : Attachment(name, nullptr, Color{}),
      m_endSlot(std::move(endSlot)),
      m_corners(name, nullptr, Color{}, std::move(corners)) {}

void ClippingAttachment::computeWorldVertices(std::span<const Bone> bones, const Slot& slot,
                                              std::vector<Vec2>& out) const {
    m_corners.computeWorldVertices(bones, slot, out);
}

}  // namespace skeleton
