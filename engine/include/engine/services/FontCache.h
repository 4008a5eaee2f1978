#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

// SDL_ttf's handle, declared as SDL_ttf declares it so that only the sources include SDL_ttf.
typedef struct _TTF_Font TTF_Font;

namespace engine {

class EventHub;
class FileLookup;
class Log;

// Owns the open TrueType fonts by name and size, and SDL_ttf itself (started and stopped with the cache;
// SDL_ttf counts nested starts, so several engines may live at once). Needs no display.
class FontCache {
public:
    FontCache(FileLookup& files, EventHub& events, Log& log);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font called name at size points (one point is one pixel), owned by the cache until it goes.
    // A name is tried as a file, then as "fonts/<name>.ttf", then "fonts/<name>.otf". A missing or
    // unreadable font gives "fonts/default.ttf" (else the system's DejaVu Sans) and is reported once per
    // name. Null only when no font opens at all.
    [[nodiscard]] TTF_Font* font(const std::string& name, int size);

private:
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };

    [[nodiscard]] std::vector<std::string> candidatesFor(const std::string& name) const;
    [[nodiscard]] std::vector<std::string> fallbackCandidates() const;
    [[nodiscard]] std::string firstOpenable(const std::vector<std::string>& paths, int size);
    [[nodiscard]] TTF_Font* opened(const std::string& path, int size);
    void reportMissing(const std::string& name);

    FileLookup& m_files;
    EventHub& m_events;
    Log& m_log;
    bool m_started = false;
    std::map<std::string, std::string> m_pathOfName;  // the file each name resolved to, fallback included
    std::map<std::pair<std::string, int>, std::unique_ptr<TTF_Font, FontCloser>> m_fonts;  // by path, size
    std::set<std::string> m_reported;
};

}  // namespace engine
