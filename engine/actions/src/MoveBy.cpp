#include "engine/actions/MoveBy.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    return createAutoreleased<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, Vec2 delta) {
    setDuration(duration);
    m_delta = delta;
    return true;
}

void MoveBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_start = target->position();
    m_end = m_start + m_delta;
}

void MoveBy::update(float progress) {
    target()->setPosition(std::lerp(m_start.x, m_end.x, progress), std::lerp(m_start.y, m_end.y, progress));
}

MoveBy* MoveBy::clone() const {
    return create(duration(), m_delta);
}

}  // namespace engine
