#pragma once

namespace engine {

class EventHub;

// Stub: being written. The debug log and the assertion log: both print and continue, and both emit
// an event ("log" / "assert" with field "text").
class Log {
public:
    explicit Log(EventHub& events) : m_events(events) {}
    void debug(const char* /*format*/, ...) {}
    void assertion(const char* /*format*/, ...) {}

private:
    EventHub& m_events;
};

}  // namespace engine
