#pragma once
#include <memory>
#include "engine/audio/AudioBackend.h"
namespace engine {
class EventHub;
class FileLookup;
class Log;
// Stub: being written.
class Audio {
public:
    Audio(std::unique_ptr<AudioBackend> backend, FileLookup& files, EventHub& events, Log& log) : m_backend(std::move(backend)), m_files(files), m_events(events), m_log(log) {}
private:
    std::unique_ptr<AudioBackend> m_backend;
    FileLookup& m_files;
    EventHub& m_events;
    Log& m_log;
};

}  // namespace engine
