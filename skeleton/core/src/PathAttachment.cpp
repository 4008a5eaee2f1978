#include "skeleton/PathAttachment.h"

namespace skeleton {

PathAttachment::PathAttachment(const std::string& name, Color color, PathShape shape,
                               MeshGeometry controlPoints)
    : Attachment(name, nullptr, color),
      m_shape(std::move(shape)),
      m_controlPoints(name, nullptr, color, std::move(controlPoints)) {}

void PathAttachment::computeWorldVertices(std::span<const Bone> bones, const Slot& slot,
                                          std::vector<Vec2>& out) const {
    m_controlPoints.computeWorldVertices(bones, slot, out);
}

}  // namespace skeleton
