#pragma once

#include <span>
#include <string>
#include <vector>

#include "skeleton/ClippedMesh.h"

namespace skeleton {

class ConvexPiece;

// Cuts what slots draw to a clipping polygon, from the clipping attachment's slot to its end slot. The
// polygon may be concave: it is split into convex pieces, each of which keeps its own part of every
// triangle. One clip at a time, as the format has it: a clipping attachment met while clipping is ignored.
class SlotClipper {
public:
    SlotClipper();
    ~SlotClipper();
    SlotClipper(const SlotClipper&) = delete;
    SlotClipper& operator=(const SlotClipper&) = delete;

    // polygon: the clipping attachment's corners where they are drawn; endSlot: the name of the last slot
    // clipped ("" for every slot after this one).
    void start(std::span<const Vec2> polygon, const std::string& endSlot);
    // While clipping: the triangles (three indices into positions and uvs a triangle, positions where they
    // are drawn) cut to the polygon, in as many meshes as their 16-bit indices need; none when nothing is
    // left.
    [[nodiscard]] std::vector<ClippedMesh> clip(std::span<const Vec2> positions, std::span<const Vec2> uvs,
                                                std::span<const uint16_t> triangles);
    // After the slot of that name was drawn: the clip ends there.
    void slotDrawn(const std::string& slot);
    void stop();
    [[nodiscard]] bool isClipping() const { return m_clipping; }

    // The polygon as convex pieces turning counter-clockwise (y up); none for a polygon without area.
    [[nodiscard]] static std::vector<std::vector<Vec2>> convexPieces(std::vector<Vec2> polygon);

private:
    bool m_clipping = false;
    std::string m_endSlot;
    std::vector<ConvexPiece> m_pieces;
};

}  // namespace skeleton
