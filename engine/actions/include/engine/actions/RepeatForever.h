#pragma once

#include "engine/actions/InnerAction.h"
#include "engine/scene/Action.h"

namespace engine {

// Runs its action pass after pass until stopped, restarting it at every pass (start, steps, stop).
// The time a step runs past the end of a pass counts in the next one, so passes never drift; an
// action of zero length makes one pass per step.
class RepeatForever : public Action {
public:
    // Null when action is null.
    static RepeatForever* create(IntervalAction* action);
    bool init(IntervalAction* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    [[nodiscard]] bool isDone() const override { return false; }
    [[nodiscard]] RepeatForever* clone() const override;

private:
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&... args);
    RepeatForever() = default;

    void stepZeroLength();

    InnerAction m_action;
    double m_passTime = 0;  // seconds since the running pass started
    bool m_firstStep = true;
};

}  // namespace engine
