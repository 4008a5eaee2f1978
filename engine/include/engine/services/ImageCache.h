#pragma once

#include <string>

namespace engine {

class EventHub;
class FileLookup;
class Image;
class Log;

// Stub: being written. Owns decoded images by file name.
class ImageCache {
public:
    ImageCache(FileLookup& files, EventHub& events, Log& log) : m_files(files), m_events(events), m_log(log) {}
    // Null for a missing or unreadable file (reported once per file: log line and "missing" event).
    Image* image(const std::string&) { return nullptr; }
    // Drops the images nothing else holds.
    void removeUnusedImages() {}

private:
    FileLookup& m_files;
    EventHub& m_events;
    Log& m_log;
};

}  // namespace engine
