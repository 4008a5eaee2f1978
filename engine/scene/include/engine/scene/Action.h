#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

// Something a node runs over time. The node holds the action (through the engine's ActionManager); the
// action only looks at its target. start() reads the target's start values, step() advances, stop()
// happens when it ends, when a sequence moves past it, at the end of each pass of a repeat, and when the
// node's actions are stopped. A node that goes away drops its actions without stopping them.
class Action : public Ref {
public:
    // Called when the action is started on target (not when it is made).
    virtual void startWithTarget(Node* target);
    // Forgets the target; overrides call the base last.
    virtual void stop();
    // One frame of dt seconds.
    virtual void step(float dt) = 0;
    // Progress 0..1 (easing already applied by wrappers).
    virtual void update(float progress) { (void)progress; }
    [[nodiscard]] virtual bool isDone() const = 0;
    // A fresh, unstarted copy (for repeats, sequences reused by the game); autoreleased like create().
    [[nodiscard]] virtual Action* clone() const = 0;

    [[nodiscard]] Node* target() const { return m_target; }
    void setTag(int tag) { m_tag = tag; }
    [[nodiscard]] int tag() const { return m_tag; }

protected:
    Action() = default;
    Node* m_target = nullptr;  // not owned

private:
    int m_tag = -1;
};

// An action with a length. Its first step runs in the frame after it was started with elapsed 0
// (update(0), or update(1) and done for duration 0); each later step adds dt; it is done on the step
// where elapsed reaches the duration (timeTolerance in core/Scheduler.h), after update(1). So a 0.2 s
// action started before frame 1 calls update(0) in frame 1 and update(1) in frame 13, 12 frames of
// 1/60 s later.
class IntervalAction : public Action {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    [[nodiscard]] bool isDone() const override;

    [[nodiscard]] float duration() const { return m_duration; }
    [[nodiscard]] float elapsed() const { return static_cast<float>(m_elapsed); }
    [[nodiscard]] bool isFirstStep() const { return m_firstStep; }

protected:
    explicit IntervalAction(float duration) : m_duration(duration) {}
    void setDuration(float duration) { m_duration = duration; }

    float m_duration;
    // Summed in double: 600 frames of 1/60 s summed in float miss 10 s by far more than the tolerance.
    double m_elapsed = 0;
    bool m_firstStep = true;
    bool m_done = false;
};

// Happens at once, on its first step.
class InstantAction : public IntervalAction {
protected:
    InstantAction() : IntervalAction(0) {}
};

}  // namespace engine
