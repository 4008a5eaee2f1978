/*
 * Passes target and value unchanged to ZorderLocal, which sets the order.
 */
#include "kit/ZorderChange.h"

#include "kit/ZorderLocal.h"

void ZorderChange::apply(engine::Node& target, uint32_t value) {
    ZorderLocal::apply(target, value);
}
