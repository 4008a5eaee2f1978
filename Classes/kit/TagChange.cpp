/*
 * Writes the value as the target's tag; 4294967295 becomes tag -1.
 */
#include "kit/TagChange.h"

#include "engine/scene/Node.h"

void TagChange::apply(engine::Node& target, uint32_t value) {
    target.setTag(static_cast<int>(value));
}
