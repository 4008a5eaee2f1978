#pragma once

#include <span>
#include <vector>

#include "skeleton/Vec2.h"

namespace skeleton {

class BoundingBoxAttachment;
class Skeleton;
class Slot;

// The bounding boxes a posed skeleton shows, in skeleton space (a skeleton node's own space), for hit
// tests: each one's polygon and the box round them all. Looks at the skeleton's slots and attachments,
// which must outlive what it found.
class SkeletonBounds {
public:
    struct Polygon {
        const Slot* slot = nullptr;
        const BoundingBoxAttachment* attachment = nullptr;
        std::vector<Vec2> corners;
    };

    // The polygons of the slots showing a bounding box, in slot order, from the bones' world transforms.
    void update(const Skeleton& skeleton);
    [[nodiscard]] const std::vector<Polygon>& polygons() const { return m_polygons; }
    // The corners of the box round every polygon; both the origin when there is none.
    [[nodiscard]] Vec2 low() const { return m_low; }
    [[nodiscard]] Vec2 high() const { return m_high; }
    // False when there is no polygon.
    [[nodiscard]] bool boxContains(Vec2 point) const;
    [[nodiscard]] bool boxOverlaps(const SkeletonBounds& other) const;
    // The first polygon, in slot order, that point is inside; null when none.
    [[nodiscard]] const Polygon* containing(Vec2 point) const;
    // Inside by the even-odd rule: where a polygon crosses itself, the parts it covers twice are outside.
    [[nodiscard]] static bool contains(std::span<const Vec2> polygon, Vec2 point);

private:
    std::vector<Polygon> m_polygons;  // their corners' storage is reused by the next update
    Vec2 m_low;
    Vec2 m_high;
};

}  // namespace skeleton
