#include "engine/actions/ActionGroup.h"

namespace engine {

void ActionGroup::stop() {
    for (InnerAction& action : m_actions)
        action.stop();
    IntervalAction::stop();
}

bool ActionGroup::hold(const std::vector<Action*>& actions) {
    for (Action* action : actions) {
        auto* interval = dynamic_cast<IntervalAction*>(action);
        if (!interval)
            return false;
        m_actions.emplace_back(interval);
    }
    return true;
}

std::vector<Action*> ActionGroup::cloneActions() const {
    std::vector<Action*> copies;
    for (const InnerAction& action : m_actions)
        copies.push_back(action.cloneAction());
    return copies;
}

}  // namespace engine
