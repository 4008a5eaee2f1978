#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Action.h"

namespace engine {

// Turns its target by delta degrees (positive clockwise) from its rotation when the action starts.
class RotateBy : public IntervalAction {
public:
    static RotateBy* create(float duration, float delta);
    bool init(float duration, float delta);

    void startWithTarget(Node* target) override;
    // Linear in the angle, exactly at the start at 0 and at the end at 1.
    void update(float progress) override;
    [[nodiscard]] RotateBy* clone() const override;

protected:
    RotateBy() : IntervalAction(0) {}

    float m_start = 0;
    float m_end = 0;

private:
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&... args);

    float m_delta = 0;
};

}  // namespace engine
