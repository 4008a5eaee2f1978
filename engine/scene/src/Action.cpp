#include "engine/scene/Action.h"

#include <algorithm>

#include "engine/scene/Scheduler.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    m_target = target;
}

void Action::stop() {
    m_target = nullptr;
}

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0;
    m_firstStep = true;
    m_done = false;
}

void IntervalAction::step(float dt) {
    if (m_firstStep)
        m_firstStep = false;
    else
        m_elapsed += dt;
    m_done = m_elapsed + timeTolerance >= m_duration;
    update(m_done ? 1.0f : std::clamp(static_cast<float>(m_elapsed / m_duration), 0.0f, 1.0f));
}

bool IntervalAction::isDone() const {
    return m_done;
}

}  // namespace engine
