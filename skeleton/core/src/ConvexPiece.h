#pragma once

#include <span>
#include <vector>

#include "skeleton/ClippedMesh.h"

namespace skeleton {

// One convex piece of a clipping polygon, which cuts triangles to itself. What lies between two vertices
// (position and uv) is interpolated, so the part kept draws exactly as that part of the whole triangle.
// Reuses its buffers between calls.
class ConvexPiece {
public:
    // corners: a convex polygon, turning either way.
    explicit ConvexPiece(std::span<const Vec2> corners);

    // The part of triangle (a, b, c) inside the piece as a convex polygon, empty when nothing is inside;
    // valid until the next call.
    const std::vector<TexturedVertex>& cut(const TexturedVertex& a, const TexturedVertex& b,
                                           const TexturedVertex& c);
    // Whether the triangle of these corners may reach into the piece (its bounds meet the piece's).
    [[nodiscard]] bool mayMeet(Vec2 p, Vec2 q, Vec2 r) const;

private:
    // Positive inside edge's half-plane, zero on its line.
    [[nodiscard]] float side(size_t edge, Vec2 point) const;
    void keepInsideOf(size_t edge);

    std::vector<Vec2> m_corners;
    float m_turn = 1;  // +1 when the corners turn counter-clockwise, -1 otherwise
    Vec2 m_low;        // the corners of its bounds
    Vec2 m_high;
    std::vector<TexturedVertex> m_polygon;
    std::vector<TexturedVertex> m_kept;
};

}  // namespace skeleton
