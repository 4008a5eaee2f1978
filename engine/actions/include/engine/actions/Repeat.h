#pragma once

#include "engine/actions/InnerAction.h"
#include "engine/scene/Action.h"

namespace engine {

// Runs its action times passes in a row, restarting it at every pass (start, steps, stop); the next
// pass starts in the step the one before ends. Lasts times × the action's duration; zero passes do
// nothing.
class Repeat : public IntervalAction {
public:
    // Null when action is null.
    static Repeat* create(IntervalAction* action, unsigned times);
    bool init(IntervalAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    [[nodiscard]] Repeat* clone() const override;

private:
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&... args);
    Repeat() : IntervalAction(0) {}

    InnerAction m_action;
    unsigned m_times = 0;
    unsigned m_pass = 0;
};

}  // namespace engine
