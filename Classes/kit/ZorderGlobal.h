#pragma once

#include <cstdint>

#include "kit/NodeValueAction.h"

namespace engine {
class Node;
}

// Sets its target's global z-order.
class ZorderGlobal : public NodeValueAction<ZorderGlobal> {
public:
    static void apply(engine::Node& target, uint32_t value);
};
