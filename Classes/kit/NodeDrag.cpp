/*
 * Sets a held node's position from the finger and sends a released one back with a sequence.
 */
#include "kit/NodeDrag.h"

#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Node.h"
#include "kit/ZorderChange.h"

NodeDrag::NodeDrag(float lift, std::optional<int> heldZOrder) : m_lift(lift), m_heldZOrder(heldZOrder) {}

void NodeDrag::follow(engine::Node& node, engine::Vec2 finger) const {
    node.setPosition(finger.x, finger.y + m_lift);
    if (m_heldZOrder)
        node.setLocalZOrder(*m_heldZOrder);
}

// The z-order changes only after the move, so the node keeps its held order during the flight.
void NodeDrag::flyHome(engine::Node& node, engine::Vec2 home, float duration, int zOrder) {
    node.runAction(engine::Sequence::create(
        {engine::MoveTo::create(duration, home), ZorderChange::create(static_cast<uint32_t>(zOrder))}));
}
