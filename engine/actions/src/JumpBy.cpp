#include "engine/actions/JumpBy.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

JumpBy* JumpBy::create(float duration, Vec2 displacement, float height, unsigned jumps) {
    return createAutoreleased<JumpBy>(duration, displacement, height, jumps);
}

bool JumpBy::init(float duration, Vec2 displacement, float height, unsigned jumps) {
    setDuration(duration);
    m_displacement = displacement;
    m_height = height;
    m_jumps = jumps;
    return true;
}

void JumpBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_start = target->position();
}

void JumpBy::update(float progress) {
    const float hops = progress * static_cast<float>(m_jumps);
    const float withinHop = hops - std::floor(hops);
    // A parabola through 0 at both ends of the hop and height at its middle.
    const float lift = 4 * m_height * withinHop * (1 - withinHop);
    const Vec2 end = m_start + m_displacement;
    target()->setPosition(std::lerp(m_start.x, end.x, progress),
                          std::lerp(m_start.y, end.y, progress) + lift);
}

JumpBy* JumpBy::clone() const {
    return create(duration(), m_displacement, m_height, m_jumps);
}

}  // namespace engine
