#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/ConvexClipper.h"
#include "engine/render/DrawList.h"

namespace skeleton {

// Cuts what slots draw to a clipping polygon, from the clipping attachment's slot to its end slot. The
// polygon may be concave: it is split into convex pieces, each of which keeps its own part of every
// triangle. One clip at a time, as the format has it: a clipping attachment met while clipping is ignored.
class SlotClipper {
public:
    // polygon: the clipping attachment's corners where they are drawn; endSlot: the name of the last slot
    // clipped ("" for every slot after this one).
    void start(std::span<const engine::Vec2> polygon, const std::string& endSlot);
    // Adds mesh to list, cut to the polygon while clipping (in as many meshes as its 16-bit indices need).
    void add(engine::TriangleMesh mesh, engine::DrawList& list);
    // After the slot of that name was drawn: the clip ends there.
    void slotDrawn(const std::string& slot);
    void stop();
    [[nodiscard]] bool isClipping() const { return m_clipping; }

    // The polygon as convex pieces turning counter-clockwise (y up); none for a polygon without area.
    [[nodiscard]] static std::vector<std::vector<engine::Vec2>> convexPieces(
        std::vector<engine::Vec2> polygon);

private:
    struct Piece {
        engine::ConvexClipper clipper;
        engine::Vec2 low;  // the corners of its bounds
        engine::Vec2 high;
    };

    bool m_clipping = false;
    std::string m_endSlot;
    std::vector<Piece> m_pieces;
};

}  // namespace skeleton
