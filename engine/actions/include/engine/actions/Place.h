#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Action.h"

namespace engine {

// Puts its target at a position on its one step.
class Place : public InstantAction {
public:
    static Place* create(Vec2 position);
    bool init(Vec2 position);

    void update(float progress) override;
    [[nodiscard]] Place* clone() const override;

private:
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&... args);
    Place() = default;

    Vec2 m_position;
};

}  // namespace engine
