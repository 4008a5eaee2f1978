#include "engine/actions/FadeTo.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createAutoreleased<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity) {
    setDuration(duration);
    m_end = opacity;
    return true;
}

void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_start = target->opacity();
}

void FadeTo::update(float progress) {
    const float opacity = std::clamp(std::lerp(m_start, m_end, progress), 0.0f, 255.0f);
    target()->setOpacity(static_cast<uint8_t>(std::lround(opacity)));
}

FadeTo* FadeTo::clone() const {
    return create(duration(), static_cast<uint8_t>(m_end));
}

}  // namespace engine
