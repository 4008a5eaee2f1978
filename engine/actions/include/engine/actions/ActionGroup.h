#pragma once

#include <vector>

#include "engine/actions/InnerAction.h"
#include "engine/scene/Action.h"

namespace engine {

// The actions a sequence or a spawn holds (one reference each) and stops.
class ActionGroup : public IntervalAction {
public:
    // Stops every action of the group that is still running.
    void stop() override;

protected:
    ActionGroup() : IntervalAction(0) {}

    // False when an action is null or never ends (a repeat forever).
    bool hold(const std::vector<Action*>& actions);
    // Fresh copies, each owned by the release pool; null in place of one that cannot be copied.
    [[nodiscard]] std::vector<Action*> cloneActions() const;

    std::vector<InnerAction> m_actions;
};

}  // namespace engine
