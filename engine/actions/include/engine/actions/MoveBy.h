#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Action.h"

namespace engine {

// Moves its target in a straight line by delta from where it is when the action starts.
class MoveBy : public IntervalAction {
public:
    static MoveBy* create(float duration, Vec2 delta);
    bool init(float duration, Vec2 delta);

    void startWithTarget(Node* target) override;
    // Exactly at the start at 0 and at the end at 1.
    void update(float progress) override;
    [[nodiscard]] MoveBy* clone() const override;

protected:
    MoveBy() : IntervalAction(0) {}

    Vec2 m_start;
    Vec2 m_end;

private:
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&... args);

    Vec2 m_delta;
};

}  // namespace engine
