#include "ConvexPiece.h"

#include <algorithm>

namespace skeleton {

namespace {

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

TexturedVertex between(const TexturedVertex& from, const TexturedVertex& to, float t) {
    return {from.position + (to.position - from.position) * t, from.uv + (to.uv - from.uv) * t};
}

}  // namespace

ConvexPiece::ConvexPiece(std::span<const Vec2> corners)
    : m_corners(corners.begin(), corners.end()), m_low(corners.front()), m_high(corners.front()) {
    float twiceArea = 0;
    for (size_t i = 0; i < m_corners.size(); ++i) {
        twiceArea += cross(m_corners[i], m_corners[(i + 1) % m_corners.size()]);
        m_low = {std::min(m_low.x, m_corners[i].x), std::min(m_low.y, m_corners[i].y)};
        m_high = {std::max(m_high.x, m_corners[i].x), std::max(m_high.y, m_corners[i].y)};
    }
    m_turn = twiceArea < 0 ? -1.0f : 1.0f;
}

bool ConvexPiece::mayMeet(Vec2 p, Vec2 q, Vec2 r) const {
    return !(std::max({p.x, q.x, r.x}) < m_low.x || std::min({p.x, q.x, r.x}) > m_high.x ||
             std::max({p.y, q.y, r.y}) < m_low.y || std::min({p.y, q.y, r.y}) > m_high.y);
}

const std::vector<TexturedVertex>& ConvexPiece::cut(const TexturedVertex& a, const TexturedVertex& b,
                                                    const TexturedVertex& c) {
    m_polygon.assign({a, b, c});
    for (size_t edge = 0; edge < m_corners.size() && !m_polygon.empty(); ++edge)
        keepInsideOf(edge);
    if (m_polygon.size() < 3)
        m_polygon.clear();
    return m_polygon;
}

float ConvexPiece::side(size_t edge, Vec2 point) const {
    const Vec2 from = m_corners[edge];
    const Vec2 to = m_corners[(edge + 1) % m_corners.size()];
    return m_turn * cross(to - from, point - from);
}

// One step of Sutherland and Hodgman's polygon clipping: keeps what lies on the inner side of one edge.
void ConvexPiece::keepInsideOf(size_t edge) {
    m_kept.clear();
    float there = side(edge, m_polygon[0].position);
    for (size_t i = 0; i < m_polygon.size(); ++i) {
        const TexturedVertex& current = m_polygon[i];
        const TexturedVertex& next = m_polygon[(i + 1) % m_polygon.size()];
        const float here = there;
        there = side(edge, next.position);
        if (here >= 0)
            m_kept.push_back(current);
        // Strictly across the line: a vertex on it is kept once, as itself.
        if ((here > 0 && there < 0) || (here < 0 && there > 0))
            m_kept.push_back(between(current, next, here / (here - there)));
    }
    std::swap(m_polygon, m_kept);
}

}  // namespace skeleton
