#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Action.h"

namespace engine {

// Calls a function on its one step. The function may run, stop or remove actions and nodes, the
// target's own included.
class CallFunc : public InstantAction {
public:
    // An empty function makes an action that does nothing.
    static CallFunc* create(std::function<void()> function);
    bool init(std::function<void()> function);

    void update(float progress) override;
    [[nodiscard]] CallFunc* clone() const override;

private:
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&... args);
    CallFunc() = default;

    std::function<void()> m_function;
};

}  // namespace engine
