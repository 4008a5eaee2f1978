#pragma once

namespace engine {
class EventHub;
// Stub: being written.
class InputDispatcher {
public:
    explicit InputDispatcher(EventHub& events) : m_events(events) {}
private:
    EventHub& m_events;
};

}  // namespace engine
