#include "engine/render/ConvexClipper.h"

#include <cmath>

namespace engine {

namespace {

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

uint8_t mix(uint8_t from, uint8_t to, float t) {
    return static_cast<uint8_t>(std::lround(from + (to - from) * t));
}

MeshVertex between(const MeshVertex& from, const MeshVertex& to, float t) {
    const Color4& a = from.color;
    const Color4& b = to.color;
    return {from.position + (to.position - from.position) * t,
            from.uv + (to.uv - from.uv) * t,
            {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t), mix(a.a, b.a, t)}};
}

}  // namespace

ConvexClipper::ConvexClipper(Space space, std::span<const Vec2> corners)
    : m_space(space), m_corners(corners.begin(), corners.end()) {
    float twiceArea = 0;
    for (size_t i = 0; i < m_corners.size(); ++i)
        twiceArea += cross(m_corners[i], m_corners[(i + 1) % m_corners.size()]);
    m_turn = twiceArea < 0 ? -1.0f : 1.0f;
}

const std::vector<MeshVertex>& ConvexClipper::clip(const MeshVertex& a, const MeshVertex& b,
                                                   const MeshVertex& c) {
    m_polygon.assign({a, b, c});
    for (size_t edge = 0; edge < m_corners.size() && !m_polygon.empty(); ++edge)
        cutAlong(edge);
    if (m_polygon.size() < 3)
        m_polygon.clear();
    return m_polygon;
}

bool ConvexClipper::contains(Vec2 point) const {
    for (size_t edge = 0; edge < m_corners.size(); ++edge)
        if (side(edge, point) < 0)
            return false;
    return true;
}

float ConvexClipper::side(size_t edge, Vec2 point) const {
    const Vec2 from = m_corners[edge];
    const Vec2 to = m_corners[(edge + 1) % m_corners.size()];
    return m_turn * cross(to - from, point - from);
}

Vec2 ConvexClipper::measured(const MeshVertex& vertex) const {
    return m_space == Space::Position ? vertex.position : vertex.uv;
}

// One step of Sutherland and Hodgman's polygon clipping: keeps what lies on the inner side of one edge.
void ConvexClipper::cutAlong(size_t edge) {
    m_cut.clear();
    float there = side(edge, measured(m_polygon[0]));
    for (size_t i = 0; i < m_polygon.size(); ++i) {
        const MeshVertex& current = m_polygon[i];
        const MeshVertex& next = m_polygon[(i + 1) % m_polygon.size()];
        const float here = there;
        there = side(edge, measured(next));
        if (here >= 0)
            m_cut.push_back(current);
        // Strictly across the line: a vertex on it is kept once, as itself.
        if ((here > 0 && there < 0) || (here < 0 && there > 0))
            m_cut.push_back(between(current, next, here / (here - there)));
    }
    std::swap(m_polygon, m_cut);
}

}  // namespace engine
