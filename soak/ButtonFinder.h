#pragma once

#include <vector>

#include "engine/core/Vec2.h"

namespace engine {
class Node;
}

namespace soak {

// Where a child would tap: the middles of what looks like a button in a scene, in window pixels
// (1024x768, y down), the one drawn on top first. Only what is shown and hears touches counts.
struct Buttons {
    std::vector<engine::Vec2> menuItems;  // enabled items of menus
    std::vector<engine::Vec2> sprites;    // other sprites, small enough to be buttons, not backgrounds

    [[nodiscard]] static Buttons of(engine::Node* scene);
    // Menu items first, then sprites.
    [[nodiscard]] std::vector<engine::Vec2> all() const;
};

}  // namespace soak
