#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// Cuts triangles of mesh vertices to a convex region, measured on the vertices' positions or on their
// texture coordinates; what lies between two vertices (position, uv and colour) is interpolated, so the
// kept part draws exactly as that part of the whole triangle would. Reuses its buffers between calls.
class ConvexClipper {
public:
    enum class Space { Position, Uv };

    // corners: a convex polygon, turning either way.
    ConvexClipper(Space space, std::span<const Vec2> corners);

    // The part of triangle (a, b, c) inside the region as a convex polygon, empty when nothing is inside;
    // valid until the next call.
    const std::vector<MeshVertex>& clip(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c);
    // Whether the point lies inside the region or on its edges.
    [[nodiscard]] bool contains(Vec2 point) const;

private:
    // Positive inside edge's half-plane, zero on its line.
    [[nodiscard]] float side(size_t edge, Vec2 point) const;
    [[nodiscard]] Vec2 measured(const MeshVertex& vertex) const;
    void cutAlong(size_t edge);

    Space m_space;
    std::vector<Vec2> m_corners;
    float m_turn = 1;  // +1 when the corners turn counter-clockwise, -1 otherwise
    std::vector<MeshVertex> m_polygon;
    std::vector<MeshVertex> m_cut;
};

}  // namespace engine
