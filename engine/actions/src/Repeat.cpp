#include "engine/actions/Repeat.h"

#include "engine/scene/Scheduler.h"

namespace engine {

Repeat* Repeat::create(IntervalAction* action, unsigned times) {
    return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(IntervalAction* action, unsigned times) {
    if (!action)
        return false;
    m_action = InnerAction(action);
    m_times = times;
    setDuration(action->duration() * static_cast<float>(times));
    return true;
}

void Repeat::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_pass = 0;
    if (m_times > 0)
        m_action.start(target);
}

void Repeat::stop() {
    m_action.stop();
    IntervalAction::stop();
}

void Repeat::update(float progress) {
    if (m_times == 0)
        return;
    const double time = static_cast<double>(progress) * duration();
    const double passLength = m_action.duration();
    while (m_pass + 1 < m_times && time >= (m_pass + 1) * passLength - timeTolerance) {
        m_action.finish();
        if (!target())
            return;  // the finished pass stopped this repeat
        ++m_pass;
        m_action.start(target());
    }
    m_action.updateAt(time - m_pass * passLength);
}

Repeat* Repeat::clone() const {
    return create(m_action.cloneAction(), m_times);
}

}  // namespace engine
