#pragma once

#include <span>
#include <vector>

#include "skeleton/ClippedMesh.h"

namespace skeleton {

class ConvexPiece;

// Cuts what slots draw to a clipping polygon while a clip lasts (see ClipRange). The polygon may be
// concave: it is split into convex pieces, each of which keeps its own part of every triangle.
class SlotClipper {
public:
    SlotClipper();
    ~SlotClipper();
    SlotClipper(const SlotClipper&) = delete;
    SlotClipper& operator=(const SlotClipper&) = delete;

    // polygon: the clipping attachment's corners where they are drawn.
    void start(std::span<const Vec2> polygon);
    // While clipping: the triangles (three indices into positions and uvs a triangle, positions where they
    // are drawn) cut to the polygon, in as many meshes as their 16-bit indices need; none when nothing is
    // left.
    [[nodiscard]] std::vector<ClippedMesh> clip(std::span<const Vec2> positions, std::span<const Vec2> uvs,
                                                std::span<const uint16_t> triangles);
    void stop();
    [[nodiscard]] bool isClipping() const { return m_clipping; }

    // The polygon as convex pieces turning counter-clockwise (y up); none for a polygon without area.
    [[nodiscard]] static std::vector<std::vector<Vec2>> convexPieces(std::vector<Vec2> polygon);

private:
    bool m_clipping = false;
    std::vector<ConvexPiece> m_pieces;
};

}  // namespace skeleton
