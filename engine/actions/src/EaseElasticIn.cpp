#include "engine/actions/EaseElasticIn.h"

#include <cmath>
#include <numbers>

namespace engine {

EaseElasticIn* EaseElasticIn::create(IntervalAction* action, float period) {
    return createAutoreleased<EaseElasticIn>(action, period);
}

bool EaseElasticIn::init(IntervalAction* action, float period) {
    if (period <= 0)
        return false;
    m_period = period;
    return EaseAction::init(action);
}

EaseElasticIn* EaseElasticIn::clone() const {
    return create(cloneAction(), m_period);
}

float EaseElasticIn::ease(float progress) const {
    // With amplitude 1 the swing is a quarter period out of phase, so it reaches 1 at the end.
    const float fromEnd = progress - 1;
    const float phase = (fromEnd - m_period / 4) * 2 * std::numbers::pi_v<float> / m_period;
    return -std::exp2(10 * fromEnd) * std::sin(phase);
}

}  // namespace engine
