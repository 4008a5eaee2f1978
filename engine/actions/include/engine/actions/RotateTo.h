#pragma once

#include "engine/actions/RotateBy.h"

namespace engine {

// Turns its target linearly from its rotation when the action starts to end degrees, the whole way:
// from 0 to 1440 it turns four times (no shortest path).
class RotateTo : public RotateBy {
public:
    static RotateTo* create(float duration, float end);
    bool init(float duration, float end);

    void startWithTarget(Node* target) override;
    [[nodiscard]] RotateTo* clone() const override;

private:
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&... args);
    RotateTo() = default;

    float m_destination = 0;
};

}  // namespace engine
