#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/scene/Scheduler.h"

namespace engine {

Spawn* Spawn::create(std::initializer_list<Action*> actions) {
    return create(std::vector<Action*>(actions));
}

Spawn* Spawn::create(const std::vector<Action*>& actions) {
    return createAutoreleased<Spawn>(actions);
}

bool Spawn::init(const std::vector<Action*>& actions) {
    if (!hold(actions))
        return false;
    float longest = 0;
    for (const InnerAction& action : m_actions)
        longest = std::max(longest, action.duration());
    setDuration(longest);
    return true;
}

void Spawn::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    for (InnerAction& action : m_actions)
        action.start(target);
}

void Spawn::update(float progress) {
    const double time = static_cast<double>(progress) * duration();
    for (InnerAction& action : m_actions) {
        if (!action.isRunning())
            continue;
        if (endsEarly(action) && time >= action.duration() - timeTolerance) {
            action.finish();
        } else {
            action.updateAt(time);
        }
    }
}

bool Spawn::endsEarly(const InnerAction& action) const {
    return action.duration() < duration() - timeTolerance;
}

Spawn* Spawn::clone() const {
    return create(cloneActions());
}

}  // namespace engine
