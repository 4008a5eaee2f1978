#pragma once

#include <string>
#include <utility>

namespace engine {

class EventHub;
class Log;

// Stub: being written. Typed key-value store; writes are visible at once, flush() persists atomically.
class SettingsStore {
public:
    SettingsStore(std::string filePath, EventHub& events, Log& log)
        : m_path(std::move(filePath)), m_events(events), m_log(log) {}
    [[nodiscard]] bool getBool(const std::string&, bool fallback = false) const { return fallback; }
    [[nodiscard]] int getInteger(const std::string&, int fallback = 0) const { return fallback; }
    [[nodiscard]] std::string getString(const std::string&, const std::string& fallback = "") const {
        return fallback;
    }
    void setBool(const std::string&, bool) {}
    void setInteger(const std::string&, int) {}
    void setString(const std::string&, const std::string&) {}
    void flush() {}

private:
    std::string m_path;
    EventHub& m_events;
    Log& m_log;
};

}  // namespace engine
