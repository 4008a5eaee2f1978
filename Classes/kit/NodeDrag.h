#pragma once

#include <optional>

#include "engine/core/Vec2.h"

namespace engine {
class Node;
}

// How a dragged node moves: it follows the finger, held lift points above it so the finger does not hide
// it, optionally raised to a z-order while held, and when let go it can fly home. The node is the caller's;
// the drag keeps no pointer to it.
class NodeDrag {
public:
    explicit NodeDrag(float lift = 0, std::optional<int> heldZOrder = std::nullopt);

    void follow(engine::Node& node, engine::Vec2 finger) const;
    // Moves home in duration seconds and then takes zOrder; it runs an action until it is home, which is
    // how a level tells a food or a sticker in flight.
    static void flyHome(engine::Node& node, engine::Vec2 home, float duration, int zOrder);

private:
    float m_lift;
    std::optional<int> m_heldZOrder;
};
