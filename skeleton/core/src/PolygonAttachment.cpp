#include "skeleton/PolygonAttachment.h"

namespace skeleton {

PolygonAttachment::PolygonAttachment(const std::string& name, MeshGeometry corners)
    : Attachment(name, nullptr, Color{}), m_corners(name, nullptr, Color{}, std::move(corners)) {}

void PolygonAttachment::computeWorldVertices(std::span<const Bone> bones, const Slot& slot,
                                             std::vector<Vec2>& out) const {
    m_corners.computeWorldVertices(bones, slot, out);
}

}  // namespace skeleton
