#pragma once

#include <cstdint>

#include "kit/NodeValueAction.h"

namespace engine {
class Node;
}

// Sets its target's tag, as a signed integer.
class TagChange : public NodeValueAction<TagChange> {
public:
    static void apply(engine::Node& target, uint32_t value);
};
