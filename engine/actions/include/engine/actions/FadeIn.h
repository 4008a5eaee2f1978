#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

// Fades its target in to full opacity (255) from its opacity when the action starts.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    [[nodiscard]] FadeIn* clone() const override;

private:
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&... args);
    FadeIn() = default;
};

}  // namespace engine
