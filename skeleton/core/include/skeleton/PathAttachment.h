#pragma once

#include <vector>

#include "skeleton/Attachment.h"
#include "skeleton/MeshAttachment.h"

namespace skeleton {

// How a path runs between its control points.
struct PathShape {
    bool closed = false;  // a last curve joins the last knot to the first
    // Constraints measure the path as posed; otherwise they go by the lengths of the setup pose.
    bool constantSpeed = true;
    std::vector<float> lengths;  // setup: from the start to the end of each curve, in skeleton units
};

// A chain of cubic bezier curves that draws nothing: path constraints place bones along it. Its control
// points run in-handle, knot, out-handle for each knot, and are bound to bones the way a mesh's
// vertices are.
class PathAttachment : public Attachment {
public:
    PathAttachment(const std::string& name, Color color, PathShape shape, MeshGeometry controlPoints);

    [[nodiscard]] const PathShape& shape() const { return m_shape; }
    // The control points in skeleton space.
    void computeWorldVertices(std::span<const Bone> bones, const Slot& slot,
                              std::vector<Vec2>& out) const override;
    [[nodiscard]] size_t deformableCount() const override { return m_controlPoints.deformableCount(); }

private:
    PathShape m_shape;
    MeshAttachment m_controlPoints;
};

}  // namespace skeleton
