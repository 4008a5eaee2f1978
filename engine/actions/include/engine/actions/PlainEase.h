#pragma once

#include "engine/actions/EaseAction.h"
#include "engine/core/Ref.h"

namespace engine {

// Factory and copy of an easing whose curve has no parameter: class EaseX : public PlainEase<EaseX>.
template <typename Derived>
class PlainEase : public EaseAction {
public:
    // Null when action is null.
    static Derived* create(IntervalAction* action) { return createAutoreleased<Derived>(action); }
    // An easing, not a Derived: the derived class is not complete here.
    [[nodiscard]] EaseAction* clone() const override { return create(cloneAction()); }
};

}  // namespace engine
