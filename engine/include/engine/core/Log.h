#pragma once

namespace engine {
class EventHub;
// Stub: being written.
class Log {
public:
    explicit Log(EventHub& events) : m_events(events) {}
private:
    EventHub& m_events;
};

}  // namespace engine
