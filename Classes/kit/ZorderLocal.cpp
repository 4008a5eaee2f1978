/*
 * Writes the value as the local z-order; 4294967295 becomes -1.
 */
#include "kit/ZorderLocal.h"

#include "engine/scene/Node.h"

void ZorderLocal::apply(engine::Node& target, uint32_t value) {
    target.setLocalZOrder(static_cast<int>(value));
}
