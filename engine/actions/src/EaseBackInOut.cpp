#include "engine/actions/EaseBackInOut.h"

namespace engine {

float EaseBackInOut::ease(float progress) const {
    constexpr float overshoot = 1.70158f * 1.525f;
    const float doubled = progress * 2;
    if (doubled < 1)
        return 0.5f * doubled * doubled * ((overshoot + 1) * doubled - overshoot);
    const float fromEnd = doubled - 2;
    return 0.5f * (fromEnd * fromEnd * ((overshoot + 1) * fromEnd + overshoot) + 2);
}

}  // namespace engine
