#pragma once

#include <cstdint>
#include <vector>

#include "skeleton/Attachment.h"

namespace skeleton {

// A vertex of a weighted mesh takes its share from one bone.
struct BoneInfluence {
    size_t bone = 0;  // index in Skeleton::bones()
    Vec2 position;    // in that bone's space
    float weight = 0;
};

// The shape of a mesh, shared by linked meshes. A weighted mesh has one list of influences a vertex;
// an unweighted one has positions in the slot's bone space.
struct MeshGeometry {
    std::vector<Vec2> regionUVs;  // fractions of the original image, y down
    std::vector<uint16_t> triangles;
    std::vector<Vec2> positions;
    std::vector<std::vector<BoneInfluence>> influences;
    int hullLength = 0;
    float width = 0;
    float height = 0;

    [[nodiscard]] bool isWeighted() const { return !influences.empty(); }
    [[nodiscard]] size_t vertexCount() const { return regionUVs.size(); }
};

// Triangles of an atlas region, placed by one bone or weighted over several.
class MeshAttachment : public Attachment {
public:
    MeshAttachment(std::string name, const AtlasRegion* region, Color color, MeshGeometry geometry);

    [[nodiscard]] const MeshGeometry& geometry() const { return m_geometry; }
    // The slot's deform offsets move the positions, or each bone's share of a weighted vertex.
    void computeWorldVertices(std::span<const Bone> bones, const Slot& slot,
                              std::vector<Vec2>& out) const override;
    [[nodiscard]] size_t deformableCount() const override;

private:
    MeshGeometry m_geometry;
};

}  // namespace skeleton
