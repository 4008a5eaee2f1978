#include "skeleton/MeshAttachment.h"

#include "skeleton/AtlasRegion.h"
#include "skeleton/Bone.h"
#include "skeleton/Slot.h"

namespace skeleton {

namespace {

// A point of the original image (fractions, y down) as a fraction of the packed image.
Vec2 toPacked(const AtlasRegion& region, Vec2 original) {
    if (region.width <= 0 || region.height <= 0)
        return original;
    const float topMargin = static_cast<float>(region.originalHeight - region.offsetY - region.height);
    return {(original.x * static_cast<float>(region.originalWidth) - static_cast<float>(region.offsetX)) /
                static_cast<float>(region.width),
            (original.y * static_cast<float>(region.originalHeight) - topMargin) /
                static_cast<float>(region.height)};
}

}  // namespace

MeshAttachment::MeshAttachment(std::string name, const AtlasRegion* region, Color color,
                               MeshGeometry geometry)
    : Attachment(std::move(name), region, color), m_geometry(std::move(geometry)) {
    for (const Vec2& uv : m_geometry.regionUVs)
        m_uvs.push_back(region ? region->pageUV(toPacked(*region, uv)) : uv);
    m_triangles = m_geometry.triangles;
}

void MeshAttachment::computeWorldVertices(std::span<const Bone> bones, const Slot& slot,
                                          std::vector<Vec2>& out) const {
    out.clear();
    const std::vector<Vec2>& deform = slot.deform();
    size_t moved = 0;
    const auto deformed = [&](Vec2 position) {
        return moved < deform.size() ? position + deform[moved++] : position;
    };
    if (!m_geometry.isWeighted()) {
        for (const Vec2& position : m_geometry.positions)
            out.push_back(slot.bone().localToWorld(deformed(position)));
        return;
    }
    for (const std::vector<BoneInfluence>& influences : m_geometry.influences) {
        Vec2 sum;
        for (const BoneInfluence& influence : influences)
            sum += bones[influence.bone].localToWorld(deformed(influence.position)) * influence.weight;
        out.push_back(sum);
    }
}

size_t MeshAttachment::deformableCount() const {
    if (!m_geometry.isWeighted())
        return m_geometry.positions.size();
    size_t count = 0;
    for (const std::vector<BoneInfluence>& influences : m_geometry.influences)
        count += influences.size();
    return count;
}

}  // namespace skeleton
