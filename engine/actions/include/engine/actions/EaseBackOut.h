#pragma once

#include "engine/actions/PlainEase.h"

namespace engine {

// Goes past the end, then comes back to it (Penner's back-out, overshoot 1.70158).
class EaseBackOut : public PlainEase<EaseBackOut> {
protected:
    [[nodiscard]] float ease(float progress) const override;
};

}  // namespace engine
