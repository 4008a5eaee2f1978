#include "engine/actions/RotateBy.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float delta) {
    return createAutoreleased<RotateBy>(duration, delta);
}

bool RotateBy::init(float duration, float delta) {
    setDuration(duration);
    m_delta = delta;
    return true;
}

void RotateBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_start = target->rotation();
    m_end = m_start + m_delta;
}

void RotateBy::update(float progress) {
    target()->setRotation(std::lerp(m_start, m_end, progress));
}

RotateBy* RotateBy::clone() const {
    return create(duration(), m_delta);
}

}  // namespace engine
