#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

// Fades its target out to opacity 0 from its opacity when the action starts.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    [[nodiscard]] FadeOut* clone() const override;

private:
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&... args);
    FadeOut() = default;
};

}  // namespace engine
