#include "engine/actions/EaseAction.h"

namespace engine {

bool EaseAction::init(IntervalAction* action) {
    if (!action)
        return false;
    m_action = InnerAction(action);
    setDuration(action->duration());
    return true;
}

void EaseAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_action.start(target);
}

void EaseAction::stop() {
    m_action.stop();
    IntervalAction::stop();
}

void EaseAction::update(float progress) {
    // The curves meet their end points only up to rounding; an action must end exactly where it should.
    const bool atEndPoint = progress == 0 || progress == 1;
    m_action.update(atEndPoint ? progress : ease(progress));
}

}  // namespace engine
