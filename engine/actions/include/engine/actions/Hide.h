#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Action.h"

namespace engine {

// Makes its target invisible on its one step; it keeps running its actions and timers.
class Hide : public InstantAction {
public:
    static Hide* create();
    bool init() { return true; }

    void update(float progress) override;
    [[nodiscard]] Hide* clone() const override;

private:
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&... args);
    Hide() = default;
};

}  // namespace engine
