#include "engine/actions/EaseBackIn.h"

namespace engine {

float EaseBackIn::ease(float progress) const {
    constexpr float overshoot = 1.70158f;
    return progress * progress * ((overshoot + 1) * progress - overshoot);
}

}  // namespace engine
