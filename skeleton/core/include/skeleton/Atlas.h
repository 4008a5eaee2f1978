#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "skeleton/AtlasPage.h"
#include "skeleton/AtlasRegion.h"

namespace skeleton {

class FileReader;
class LogSink;
class PageLoader;

// How a loaded atlas's pages hold their colours: as their "pma" lines say, or premultiplied by alpha
// whatever they say (for old-style atlases, which have no such line, of pages packed premultiplied).
enum class PageAlpha { AsWritten, Premultiplied };

// A texture atlas in the libGDX text format, old style (starts with a blank line) or newer ("bounds:").
// Owns its page and region records; the page images stay with whoever loaded them.
class Atlas {
public:
    // Far more than any atlas of the game holds, so that what reads as one cannot flood the memory.
    static constexpr size_t kMostFileBytes = size_t{2} << 20;

    // Reads an asset by name through files and hands every page to pages; page images are named beside
    // it. Null (with the line "Error reading atlas file." to log, which may be null) when the file cannot
    // be read, holds more than kMostFileBytes or is malformed.
    static std::unique_ptr<Atlas> load(const std::string& file, const FileReader& files, PageLoader& pages,
                                       LogSink* log, PageAlpha alpha = PageAlpha::AsWritten);
    // Parses atlas text; folder is put before page names ("" or ending in '/'). Null when malformed.
    static std::unique_ptr<Atlas> parse(std::string_view text, const std::string& folder);

    Atlas(std::vector<AtlasPage> pages, std::vector<AtlasRegion> regions)
        : m_pages(std::move(pages)), m_regions(std::move(regions)) {}

    [[nodiscard]] const std::vector<AtlasPage>& pages() const { return m_pages; }
    [[nodiscard]] const std::vector<AtlasRegion>& regions() const { return m_regions; }
    // The first region of that name, or null.
    [[nodiscard]] const AtlasRegion* findRegion(std::string_view name) const;

private:
    std::vector<AtlasPage> m_pages;
    std::vector<AtlasRegion> m_regions;
};

}  // namespace skeleton
