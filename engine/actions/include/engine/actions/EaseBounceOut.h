#pragma once

#include "engine/actions/PlainEase.h"

namespace engine {

// Bounces into the end like a dropped ball (Penner's bounce-out).
class EaseBounceOut : public PlainEase<EaseBounceOut> {
protected:
    [[nodiscard]] float ease(float progress) const override;
};

}  // namespace engine
