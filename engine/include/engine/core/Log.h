#pragma once

#include <cstdarg>

namespace engine {

class EventHub;

// The debug log and the assertion log. Both print one line to stderr and carry on; both also emit an
// event ("log" / "assert" with field "text") so the runner's trace and tests see every line.
// Main thread only: the event hub is not shared between threads.
class Log {
public:
    explicit Log(EventHub& events);

    void debug(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // A broken expectation: reported, never fatal.
    void assertion(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
    void write(const char* kind, const char* prefix, const char* format, va_list arguments)
        __attribute__((format(printf, 4, 0)));

    EventHub& m_events;
};

}  // namespace engine
