#pragma once

#include "engine/core/Vec2.h"
#include "engine/input/Key.h"

namespace engine {

class EventHub;
class Node;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Stub: being written. Queues host input and delivers it to the running scene's listeners once a frame.
class InputDispatcher {
public:
    explicit InputDispatcher(EventHub& events) : m_events(events) {}
    // From the host, any time between frames; viewPoint is in window pixels, y down.
    void queueTouch(TouchPhase, Vec2, int = 0) {}
    void queueKeyRelease(Key) {}
    // Called by the director at the start of a frame.
    void deliverPending(Node*) {}
    // Off: queued and new events are dropped, not delivered.
    void setDispatchEnabled(bool enabled) { m_enabled = enabled; }
    [[nodiscard]] bool isDispatchEnabled() const { return m_enabled; }
    // Called when a node goes away, so no listener outlives its node.
    void removeListenersFor(Node*) {}

private:
    EventHub& m_events;
    bool m_enabled = true;
};

}  // namespace engine
