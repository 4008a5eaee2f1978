#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Action.h"

namespace engine {

// One action held by a composite (sequence, spawn, repeat, easing), which holds a reference to it.
// Every start is matched by exactly one stop however the composite ends (custom actions release
// sounds in stop()), and a zero-length action acts once per start however often it is updated.
class InnerAction {
public:
    InnerAction() = default;
    explicit InnerAction(IntervalAction* action) : m_action(action) {}

    // Stops a run that is still going first, so that starts and stops stay paired.
    void start(Node* target);
    // Progress may leave 0..1 when an easing overshoots; it is passed on as it is. Nothing happens
    // unless it is running: what it did may have stopped the composite.
    void update(float progress);
    // time: seconds since this action started; progress exactly 0 or 1 within the tolerance of either end.
    void updateAt(double time);
    // The last update, then stop.
    void finish();
    // Does nothing unless it is running.
    void stop();

    [[nodiscard]] bool isRunning() const { return m_running; }
    [[nodiscard]] float duration() const { return m_action->duration(); }
    // A fresh, unstarted copy; null when the held action cannot be copied.
    [[nodiscard]] IntervalAction* cloneAction() const;

private:
    RefPtr<IntervalAction> m_action;
    bool m_running = false;
    bool m_actedOnce = false;
};

}  // namespace engine
