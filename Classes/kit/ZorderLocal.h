#pragma once

#include <cstdint>

#include "kit/NodeValueAction.h"

namespace engine {
class Node;
}

// Sets its target's local z-order, as a signed integer.
class ZorderLocal : public NodeValueAction<ZorderLocal> {
public:
    static void apply(engine::Node& target, uint32_t value);
};
