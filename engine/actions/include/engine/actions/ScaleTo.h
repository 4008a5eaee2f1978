#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Action.h"

namespace engine {

// Scales its target linearly from its scale when the action starts to the given scale on each axis.
class ScaleTo : public IntervalAction {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    // Exactly at the start at 0 and at the end at 1.
    void update(float progress) override;
    [[nodiscard]] ScaleTo* clone() const override;

private:
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&... args);
    ScaleTo() : IntervalAction(0) {}

    float m_endX = 1;
    float m_endY = 1;
    float m_startX = 1;
    float m_startY = 1;
};

}  // namespace engine
