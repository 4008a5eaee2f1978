#include "engine/actions/RepeatForever.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Scheduler.h"

namespace engine {

RepeatForever* RepeatForever::create(IntervalAction* action) {
    return createAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(IntervalAction* action) {
    if (!action)
        return false;
    m_action = InnerAction(action);
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_passTime = 0;
    m_firstStep = true;
    m_action.start(target);
}

void RepeatForever::stop() {
    m_action.stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    if (m_action.duration() <= 0) {
        stepZeroLength();
        return;
    }
    // Like an interval action, the first step runs at time 0.
    if (!std::exchange(m_firstStep, false))
        m_passTime += dt;
    const double passLength = m_action.duration();
    while (m_passTime >= passLength - timeTolerance) {
        m_action.finish();
        if (!target())
            return;  // the finished pass stopped this repeat
        m_passTime = std::max(0.0, m_passTime - passLength);
        m_action.start(target());
    }
    m_action.updateAt(m_passTime);
}

void RepeatForever::stepZeroLength() {
    if (!m_action.isRunning())
        m_action.start(target());
    m_action.finish();
}

RepeatForever* RepeatForever::clone() const {
    return create(m_action.cloneAction());
}

}  // namespace engine
