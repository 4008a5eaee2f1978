#include "engine/services/FontCache.h"

#include <utility>

#include "engine/core/EventHub.h"
#include "engine/core/Log.h"
#include "engine/services/FileLookup.h"

namespace engine {

namespace {
constexpr const char* kPackDefaultFont = "fonts/default.ttf";
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}  // namespace

FontCache::FontCache(std::unique_ptr<FontBackend> backend, FileLookup& files, EventHub& events, Log& log)
    : m_backend(std::move(backend)), m_files(files), m_events(events), m_log(log) {}

Font* FontCache::font(const std::string& name, int size) {
    if (!m_backend) {
        if (!m_reportedNoBackend)
            m_log.warning("No font opens: the engine has no font backend");
        m_reportedNoBackend = true;
        return nullptr;
    }
    if (auto known = m_pathOfName.find(name); known != m_pathOfName.end())
        return opened(known->second, size);
    std::string path = firstOpenable(candidatesFor(name), size);
    if (path.empty()) {
        reportMissing(name);
        path = firstOpenable(fallbackCandidates(), size);
        if (path.empty())
            return nullptr;
    }
    m_pathOfName[name] = path;
    return opened(path, size);
}

std::vector<std::string> FontCache::candidatesFor(const std::string& name) const {
    return {m_files.fullPath(name), m_files.fullPath("fonts/" + name + ".ttf"),
            m_files.fullPath("fonts/" + name + ".otf")};
}

std::vector<std::string> FontCache::fallbackCandidates() const {
    return {m_files.fullPath(kPackDefaultFont), kSystemFont};
}

std::string FontCache::firstOpenable(const std::vector<std::string>& paths, int size) {
    for (const std::string& path : paths)
        if (!path.empty() && opened(path, size))
            return path;
    return {};
}

Font* FontCache::opened(const std::string& path, int size) {
    const auto key = std::make_pair(path, size);
    if (auto open = m_fonts.find(key); open != m_fonts.end())
        return open->second.get();
    std::unique_ptr<Font> font = m_backend->open(path, size);
    return font ? m_fonts.emplace(key, std::move(font)).first->second.get() : nullptr;
}

void FontCache::reportMissing(const std::string& name) {
    if (!m_reported.insert(name).second)
        return;
    m_log.warning("Font \"%s\" is missing or unreadable; using the default font", name.c_str());
    m_events.emit({"missing", {{"kind", std::string("font")}, {"file", name}}});
}

}  // namespace engine
