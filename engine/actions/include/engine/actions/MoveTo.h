#pragma once

#include "engine/actions/MoveBy.h"

namespace engine {

// Moves its target in a straight line from where it is when the action starts to end.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, Vec2 end);
    bool init(float duration, Vec2 end);

    void startWithTarget(Node* target) override;
    [[nodiscard]] MoveTo* clone() const override;

private:
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&... args);
    MoveTo() = default;

    Vec2 m_destination;
};

}  // namespace engine
