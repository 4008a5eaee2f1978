#include "engine/actions/InnerAction.h"

#include <cmath>

#include "engine/scene/Scheduler.h"

namespace engine {

void InnerAction::start(Node* target) {
    stop();
    m_action->startWithTarget(target);
    m_running = true;
    m_actedOnce = false;
}

void InnerAction::update(float progress) {
    if (!m_running)
        return;
    if (m_action->duration() <= 0) {
        if (m_actedOnce)
            return;
        m_actedOnce = true;
        progress = 1;
    }
    m_action->update(progress);
}

void InnerAction::updateAt(double time) {
    const double length = m_action->duration();
    if (length <= 0 || std::abs(time - length) <= timeTolerance) {
        update(1);
    } else if (std::abs(time) <= timeTolerance) {
        update(0);
    } else {
        update(static_cast<float>(time / length));
    }
}

void InnerAction::finish() {
    update(1);
    stop();
}

void InnerAction::stop() {
    if (!m_running)
        return;
    m_running = false;
    m_action->stop();
}

IntervalAction* InnerAction::cloneAction() const {
    return dynamic_cast<IntervalAction*>(m_action->clone());
}

}  // namespace engine
