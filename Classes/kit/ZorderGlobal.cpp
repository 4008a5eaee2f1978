/*
 * Sets the global z-order as a float, exact up to 16777216.
 */
#include "kit/ZorderGlobal.h"

#include "engine/scene/Node.h"

void ZorderGlobal::apply(engine::Node& target, uint32_t value) {
    target.setGlobalZOrder(static_cast<float>(value));
}
