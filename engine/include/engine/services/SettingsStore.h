#pragma once
#include <string>
#include <utility>
namespace engine {
class EventHub;
class Log;
// Stub: being written.
class SettingsStore {
public:
    SettingsStore(std::string filePath, EventHub& events, Log& log) : m_path(std::move(filePath)), m_events(events), m_log(log) {}
private:
    std::string m_path;
    EventHub& m_events;
    Log& m_log;
};

}  // namespace engine
