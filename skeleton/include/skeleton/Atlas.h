#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "skeleton/AtlasPage.h"
#include "skeleton/AtlasRegion.h"

namespace engine {
class Image;
}

namespace skeleton {

// A texture atlas in the libGDX text format, old style (starts with a blank line) or newer ("bounds:").
// Owns its page and region records; the page images stay with the engine's image cache.
class Atlas {
public:
    // Reads an asset by name; page images are named beside it. Null (the log line "Error reading atlas
    // file." and the event "missing" {"kind": "atlas", "file"}) when the file is missing or malformed.
    static std::unique_ptr<Atlas> load(const std::string& file);
    // Parses atlas text; folder is put before page names ("" or ending in '/'). Null when malformed.
    static std::unique_ptr<Atlas> parse(std::string_view text, const std::string& folder);

    [[nodiscard]] const std::vector<AtlasPage>& pages() const { return m_pages; }
    [[nodiscard]] const std::vector<AtlasRegion>& regions() const { return m_regions; }
    // The first region of that name, or null.
    [[nodiscard]] const AtlasRegion* findRegion(std::string_view name) const;
    // The page's image from the current engine's image cache; null when unreadable or no engine is alive.
    [[nodiscard]] engine::Image* pageImage(size_t page) const;

private:
    friend class AtlasParser;

    std::vector<AtlasPage> m_pages;
    std::vector<AtlasRegion> m_regions;
};

}  // namespace skeleton
