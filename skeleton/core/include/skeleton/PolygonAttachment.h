#pragma once

#include <string>

#include "skeleton/Attachment.h"
#include "skeleton/MeshAttachment.h"

namespace skeleton {

// A polygon that draws nothing itself (a clip, a bounding box): its corners are bound to bones the way a
// mesh's vertices are, weighted or not, and deform keys move them.
class PolygonAttachment : public Attachment {
public:
    // The corners in skeleton space.
    void computeWorldVertices(std::span<const Bone> bones, const Slot& slot,
                              std::vector<Vec2>& out) const override;
    [[nodiscard]] size_t deformableCount() const override { return m_corners.deformableCount(); }

protected:
    PolygonAttachment(const std::string& name, MeshGeometry corners);

private:
    MeshAttachment m_corners;
};

}  // namespace skeleton
