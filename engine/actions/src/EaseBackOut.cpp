#include "engine/actions/EaseBackOut.h"

namespace engine {

float EaseBackOut::ease(float progress) const {
    constexpr float overshoot = 1.70158f;
    const float fromEnd = progress - 1;
    return fromEnd * fromEnd * ((overshoot + 1) * fromEnd + overshoot) + 1;
}

}  // namespace engine
