#include "skeleton/RegionAttachment.h"

#include <cmath>
#include <numbers>

#include "skeleton/AtlasRegion.h"
#include "skeleton/Bone.h"
#include "skeleton/Slot.h"

namespace skeleton {

namespace {

struct PackedRect {
    float x0, y0, x1, y1;  // fractions of the attachment's size, from its bottom-left corner
};

// Without whitespace stripping the packed image fills the original one.
PackedRect packedRect(const AtlasRegion* region) {
    if (!region || region->originalWidth <= 0 || region->originalHeight <= 0)
        return {0, 0, 1, 1};
    const float width = static_cast<float>(region->originalWidth);
    const float height = static_cast<float>(region->originalHeight);
    const float x0 = static_cast<float>(region->offsetX) / width;
    const float y0 = static_cast<float>(region->offsetY) / height;
    return {x0, y0, x0 + static_cast<float>(region->width) / width,
            y0 + static_cast<float>(region->height) / height};
}

}  // namespace

RegionAttachment::RegionAttachment(std::string name, const AtlasRegion* region, Color color,
                                   const RegionPlacement& placement)
    : Attachment(std::move(name), region, color) {
    const PackedRect packed = packedRect(region);
    const float width = placement.width * placement.scaleX;
    const float height = placement.height * placement.scaleY;
    const float left = -width / 2 + packed.x0 * width;
    const float right = -width / 2 + packed.x1 * width;
    const float bottom = -height / 2 + packed.y0 * height;
    const float top = -height / 2 + packed.y1 * height;
    const double radians = placement.rotation * std::numbers::pi / 180.0;
    const float cosine = static_cast<float>(std::cos(radians));
    const float sine = static_cast<float>(std::sin(radians));
    const auto place = [&](float x, float y) {
        return Vec2{placement.x + x * cosine - y * sine, placement.y + x * sine + y * cosine};
    };
    m_corners = {place(left, bottom), place(left, top), place(right, top), place(right, bottom)};
    const Vec2 packedCorners[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    for (const Vec2& corner : packedCorners)
        m_uvs.push_back(region ? region->pageUV(corner) : corner);
    m_triangles = {0, 1, 2, 2, 3, 0};
}

void RegionAttachment::computeWorldVertices(std::span<const Bone> /*bones*/, const Slot& slot,
                                            std::vector<Vec2>& out) const {
    out.clear();
    for (const Vec2& corner : m_corners)
        out.push_back(slot.bone().localToWorld(corner));
}

}  // namespace skeleton
