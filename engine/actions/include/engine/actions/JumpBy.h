#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Action.h"

namespace engine {

// Moves its target by displacement from where it is when the action starts, in jumps equal parabolic
// hops of the given height above the straight line; it ends exactly at start + displacement.
class JumpBy : public IntervalAction {
public:
    static JumpBy* create(float duration, Vec2 displacement, float height, unsigned jumps);
    bool init(float duration, Vec2 displacement, float height, unsigned jumps);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    [[nodiscard]] JumpBy* clone() const override;

private:
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&... args);
    JumpBy() : IntervalAction(0) {}

    Vec2 m_displacement;
    float m_height = 0;
    unsigned m_jumps = 1;
    Vec2 m_start;
};

}  // namespace engine
