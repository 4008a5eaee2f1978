#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Action.h"

namespace engine {

// Lets its duration pass and changes nothing.
class DelayTime : public IntervalAction {
public:
    static DelayTime* create(float duration);
    bool init(float duration);
    [[nodiscard]] DelayTime* clone() const override;

private:
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&... args);
    DelayTime() : IntervalAction(0) {}
};

}  // namespace engine
