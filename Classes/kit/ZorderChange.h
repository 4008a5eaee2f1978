#pragma once

#include <cstdint>

#include "kit/NodeValueAction.h"

namespace engine {
class Node;
}

// Sets its target's local z-order, as ZorderLocal does: the older name that forwards to it.
class ZorderChange : public NodeValueAction<ZorderChange> {
public:
    static void apply(engine::Node& target, uint32_t value);
};
