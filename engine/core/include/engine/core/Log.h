#pragma once

#include <cstdarg>

namespace engine {

class EventHub;

// The debug log, the warning log and the assertion log. Each prints one line to stderr and carries on;
// each also emits an event ("log" for debug and warning lines, "assert" with field "text") so the
// runner's trace and tests see every line. Main thread only: the event hub is not shared between threads.
class Log {
public:
    // printsDebug false: debug lines go to the listeners only; warnings and assertions still print.
    explicit Log(EventHub& events, bool printsDebug = true);

    void debug(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Something a person running the program should hear of (a file missing or unreadable, a store set
    // aside): printed where debug lines are not, traced as they are.
    void warning(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // A broken expectation: reported, never fatal.
    void assertion(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
    void write(const char* kind, const char* prefix, bool print, const char* format, va_list arguments)
        __attribute__((format(printf, 5, 0)));

    EventHub& m_events;
    bool m_printsDebug;
};

}  // namespace engine
