#pragma once

namespace engine {
class EventHub;
class FileLookup;
class Log;
// Stub: being written.
class FontCache {
public:
    FontCache(FileLookup& files, EventHub& events, Log& log) : m_files(files), m_events(events), m_log(log) {}
private:
    FileLookup& m_files;
    EventHub& m_events;
    Log& m_log;
};

}  // namespace engine
