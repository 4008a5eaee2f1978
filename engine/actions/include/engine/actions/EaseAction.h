#pragma once

#include "engine/actions/InnerAction.h"
#include "engine/scene/Action.h"

namespace engine {

// Runs one interval action over the same duration along a curve of its progress; the curves are
// Penner's. The inner action starts and stops with the easing.
class EaseAction : public IntervalAction {
public:
    // False when action is null.
    bool init(IntervalAction* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

protected:
    EaseAction() : IntervalAction(0) {}

    // The curve at progress 0 < progress < 1; it may leave 0..1 (overshoot).
    [[nodiscard]] virtual float ease(float progress) const = 0;
    // A fresh copy of the inner action, owned by the release pool; null when it cannot be copied.
    [[nodiscard]] IntervalAction* cloneAction() const { return m_action.cloneAction(); }

private:
    InnerAction m_action;
};

}  // namespace engine
