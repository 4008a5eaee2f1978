#include "engine/actions/Sequence.h"

#include "engine/scene/Scheduler.h"

namespace engine {

Sequence* Sequence::create(std::initializer_list<Action*> actions) {
    return create(std::vector<Action*>(actions));
}

Sequence* Sequence::create(const std::vector<Action*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

bool Sequence::init(const std::vector<Action*>& actions) {
    if (!hold(actions))
        return false;
    double end = 0;
    for (const InnerAction& action : m_actions) {
        end += action.duration();
        m_ends.push_back(end);
    }
    setDuration(static_cast<float>(end));
    return true;
}

void Sequence::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_current = 0;
    if (!m_actions.empty())
        m_actions.front().start(target);
}

void Sequence::update(float progress) {
    if (m_actions.empty())
        return;
    const double time = static_cast<double>(progress) * duration();
    while (m_current + 1 < m_actions.size() && time >= m_ends[m_current] - timeTolerance) {
        m_actions[m_current].finish();
        if (!target())
            return;  // the finished action stopped this sequence
        ++m_current;
        m_actions[m_current].start(target());
    }
    m_actions[m_current].updateAt(time - startOf(m_current));
}

Sequence* Sequence::clone() const {
    return create(cloneActions());
}

}  // namespace engine
