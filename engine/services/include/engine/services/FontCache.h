#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/Font.h"
#include "engine/services/FontBackend.h"

namespace engine {

class EventHub;
class FileLookup;
class Log;

// Owns the open fonts by name and size, and the backend that opens them (null: no font opens).
class FontCache {
public:
    FontCache(std::unique_ptr<FontBackend> backend, FileLookup& files, EventHub& events, Log& log);
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font called name at size points (one point is one pixel), owned by the cache until it goes.
    // A name is tried as a file, then as "fonts/<name>.ttf", then "fonts/<name>.otf". A missing or
    // unreadable font gives "fonts/default.ttf" (else the system's DejaVu Sans) and is reported once per
    // name. Null only when no font opens at all.
    [[nodiscard]] Font* font(const std::string& name, int size);

private:
    [[nodiscard]] std::vector<std::string> candidatesFor(const std::string& name) const;
    [[nodiscard]] std::vector<std::string> fallbackCandidates() const;
    [[nodiscard]] std::string firstOpenable(const std::vector<std::string>& paths, int size);
    [[nodiscard]] Font* opened(const std::string& path, int size);
    void reportMissing(const std::string& name);

    std::unique_ptr<FontBackend> m_backend;  // outlives the fonts it opened
    FileLookup& m_files;
    EventHub& m_events;
    Log& m_log;
    std::map<std::string, std::string> m_pathOfName;  // the file each name resolved to, fallback included
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> m_fonts;  // by path, size
    std::set<std::string> m_reported;
    bool m_reportedNoBackend = false;
};

}  // namespace engine
