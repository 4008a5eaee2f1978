#pragma once

#include "engine/actions/PlainEase.h"

namespace engine {

// Pulls back first, then goes (Penner's back-in, overshoot 1.70158).
class EaseBackIn : public PlainEase<EaseBackIn> {
protected:
    [[nodiscard]] float ease(float progress) const override;
};

}  // namespace engine
