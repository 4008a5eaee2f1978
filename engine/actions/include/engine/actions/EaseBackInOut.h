#pragma once

#include "engine/actions/PlainEase.h"

namespace engine {

// Pulls back at the start and goes past the end (Penner's back-in-out, overshoot 1.70158 × 1.525).
class EaseBackInOut : public PlainEase<EaseBackInOut> {
protected:
    [[nodiscard]] float ease(float progress) const override;
};

}  // namespace engine
