#include "skeleton/SkeletonBounds.h"

#include <algorithm>

#include "skeleton/BoundingBoxAttachment.h"
#include "skeleton/Skeleton.h"

namespace skeleton {

void SkeletonBounds::update(const Skeleton& skeleton) {
    size_t count = 0;
    for (const Slot& slot : skeleton.slots()) {
        const auto* box = dynamic_cast<const BoundingBoxAttachment*>(slot.attachment());
        if (!box)
            continue;
        if (count == m_polygons.size())
            m_polygons.emplace_back();
        Polygon& polygon = m_polygons[count++];
        polygon.slot = &slot;
        polygon.attachment = box;
        box->computeWorldVertices(skeleton.bones(), slot, polygon.corners);
    }
    m_polygons.resize(count);
    m_low = m_high = {};
    bool first = true;
    for (const Polygon& polygon : m_polygons) {
        for (const Vec2& corner : polygon.corners) {
            m_low = first ? corner : Vec2{std::min(m_low.x, corner.x), std::min(m_low.y, corner.y)};
            m_high = first ? corner : Vec2{std::max(m_high.x, corner.x), std::max(m_high.y, corner.y)};
            first = false;
        }
    }
}

bool SkeletonBounds::boxContains(Vec2 point) const {
    return !m_polygons.empty() && point.x >= m_low.x && point.x <= m_high.x && point.y >= m_low.y &&
           point.y <= m_high.y;
}

bool SkeletonBounds::boxOverlaps(const SkeletonBounds& other) const {
    return !m_polygons.empty() && !other.m_polygons.empty() && m_low.x <= other.m_high.x &&
           m_high.x >= other.m_low.x && m_low.y <= other.m_high.y && m_high.y >= other.m_low.y;
}

const SkeletonBounds::Polygon* SkeletonBounds::containing(Vec2 point) const {
    for (const Polygon& polygon : m_polygons)
        if (contains(polygon.corners, point))
            return &polygon;
    return nullptr;
}

// A ray from point to the right crosses the edges an odd number of times from inside.
bool SkeletonBounds::contains(std::span<const Vec2> polygon, Vec2 point) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i], b = polygon[j];
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside;
}

}  // namespace skeleton
