#include "skeleton/SlotClipper.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "ConvexPiece.h"

namespace skeleton {

namespace {

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Positive where the path a, b, c turns left.
float turn(Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, c - b);
}

float twiceArea(const std::vector<Vec2>& polygon) {
    float sum = 0;
    for (size_t i = 0; i < polygon.size(); ++i)
        sum += cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return sum;
}

bool isConvex(const std::vector<Vec2>& polygon) {
    for (size_t i = 0; i < polygon.size(); ++i) {
        const size_t n = polygon.size();
        if (turn(polygon[i], polygon[(i + 1) % n], polygon[(i + 2) % n]) < 0)
            return false;
    }
    return true;
}

// p inside triangle a, b, c (counter-clockwise) or on its edges.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

// Cuts ears off a counter-clockwise polygon: a corner that turns left with no other corner in its
// triangle. Corners on a straight line are dropped. A polygon that crosses itself may run out of ears;
// what was cut by then is kept.
std::vector<std::vector<Vec2>> ears(std::vector<Vec2> polygon) {
    std::vector<std::vector<Vec2>> triangles;
    while (polygon.size() > 3) {
        const size_t n = polygon.size();
        bool cut = false;
        for (size_t i = 0; i < n && !cut; ++i) {
            const Vec2 a = polygon[(i + n - 1) % n], b = polygon[i], c = polygon[(i + 1) % n];
            const float bend = turn(a, b, c);
            if (bend == 0) {
                polygon.erase(polygon.begin() + static_cast<ptrdiff_t>(i));
                cut = true;
                break;
            }
            if (bend < 0)
                continue;
            bool empty = true;
            for (size_t j = 0; j < n && empty; ++j) {
                const Vec2 p = polygon[j];
                empty = p == a || p == b || p == c || !inTriangle(p, a, b, c);
            }
            if (!empty)
                continue;
            triangles.push_back({a, b, c});
            polygon.erase(polygon.begin() + static_cast<ptrdiff_t>(i));
            cut = true;
        }
        if (!cut)
            return triangles;
    }
    if (polygon.size() == 3 && turn(polygon[0], polygon[1], polygon[2]) > 0)
        triangles.push_back(polygon);
    return triangles;
}

// The polygon of two counter-clockwise pieces joined along an edge they share (first's from, to and
// second's to, from), if that is convex.
std::optional<std::vector<Vec2>> joined(const std::vector<Vec2>& first, const std::vector<Vec2>& second) {
    const size_t n = first.size(), m = second.size();
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = 0; j < m; ++j) {
            if (first[i] != second[(j + 1) % m] || first[(i + 1) % n] != second[j])
                continue;
            // first from its shared edge's end round to its start, then second between the two.
            std::vector<Vec2> polygon;
            for (size_t k = 1; k <= n; ++k)
                polygon.push_back(first[(i + k) % n]);
            for (size_t k = 2; k < m; ++k)
                polygon.push_back(second[(j + k) % m]);
            if (isConvex(polygon))
                return polygon;
        }
    }
    return std::nullopt;
}

// Joins neighbouring pieces while the join stays convex: fewer pieces, fewer cuts of each triangle.
std::vector<std::vector<Vec2>> joinedWhileConvex(std::vector<std::vector<Vec2>> pieces) {
    for (size_t i = 0; i < pieces.size(); ++i) {
        for (size_t j = i + 1; j < pieces.size(); ++j) {
            if (std::optional<std::vector<Vec2>> polygon = joined(pieces[i], pieces[j])) {
                pieces[i] = std::move(*polygon);
                pieces.erase(pieces.begin() + static_cast<ptrdiff_t>(j));
                j = i;
            }
        }
    }
    return pieces;
}

}  // namespace

SlotClipper::SlotClipper() = default;

SlotClipper::~SlotClipper() = default;

std::vector<std::vector<Vec2>> SlotClipper::convexPieces(std::vector<Vec2> polygon) {
    polygon.erase(std::unique(polygon.begin(), polygon.end()), polygon.end());
    while (polygon.size() > 1 && polygon.front() == polygon.back())
        polygon.pop_back();
    if (polygon.size() < 3)
        return {};
    const float area = twiceArea(polygon);
    if (area == 0)
        return {};
    if (area < 0)
        std::reverse(polygon.begin(), polygon.end());
    if (isConvex(polygon))
        return {polygon};
    return joinedWhileConvex(ears(std::move(polygon)));
}

void SlotClipper::start(std::span<const Vec2> polygon) {
    m_clipping = true;
    m_pieces.clear();
    for (const std::vector<Vec2>& corners : convexPieces({polygon.begin(), polygon.end()}))
        m_pieces.emplace_back(corners);
}

std::vector<ClippedMesh> SlotClipper::clip(std::span<const Vec2> positions, std::span<const Vec2> uvs,
                                           std::span<const uint16_t> triangles) {
    std::vector<ClippedMesh> meshes(1);
    const size_t vertexCount = std::min(positions.size(), uvs.size());
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const uint16_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (std::max({a, b, c}) >= vertexCount)
            continue;
        const TexturedVertex corners[3] = {
            {positions[a], uvs[a]}, {positions[b], uvs[b]}, {positions[c], uvs[c]}};
        for (ConvexPiece& piece : m_pieces) {
            // Most pieces are nowhere near most triangles.
            if (!piece.mayMeet(positions[a], positions[b], positions[c]))
                continue;
            const std::vector<TexturedVertex>& polygon = piece.cut(corners[0], corners[1], corners[2]);
            if (meshes.back().vertices.size() + polygon.size() > size_t{UINT16_MAX} + 1)
                meshes.emplace_back();
            ClippedMesh& cut = meshes.back();
            const auto first = static_cast<uint16_t>(cut.vertices.size());
            cut.vertices.insert(cut.vertices.end(), polygon.begin(), polygon.end());
            for (size_t corner = 2; corner < polygon.size(); ++corner)
                cut.indices.insert(cut.indices.end(), {first, static_cast<uint16_t>(first + corner - 1),
                                                       static_cast<uint16_t>(first + corner)});
        }
    }
    if (meshes.back().indices.empty())
        meshes.pop_back();
    return meshes;
}

void SlotClipper::stop() {
    m_clipping = false;
    m_pieces.clear();
}

}  // namespace skeleton
