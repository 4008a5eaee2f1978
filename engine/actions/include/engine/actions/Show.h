#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Action.h"

namespace engine {

// Makes its target visible on its one step.
class Show : public InstantAction {
public:
    static Show* create();
    bool init() { return true; }

    void update(float progress) override;
    [[nodiscard]] Show* clone() const override;

private:
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&... args);
    Show() = default;
};

}  // namespace engine
