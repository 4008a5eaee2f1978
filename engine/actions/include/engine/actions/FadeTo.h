#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Action.h"

namespace engine {

// Changes its target's opacity linearly from its value when the action starts to the given one,
// rounded to whole steps and kept within 0-255 when an easing overshoots.
class FadeTo : public IntervalAction {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    [[nodiscard]] FadeTo* clone() const override;

protected:
    FadeTo() : IntervalAction(0) {}

private:
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&... args);

    float m_end = 255;
    float m_start = 255;
};

}  // namespace engine
