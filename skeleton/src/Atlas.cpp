/*
 * Loads an atlas from an asset or from text in memory and answers lookups of its regions and page
 * images. Loading reads the text, parses it with the file's folder as prefix for page images, then
 * asks for each image once. Failure at either step ends in one log line, one event and a null
 * result.
 */
#include "skeleton/Atlas.h"

#include <stdexcept>

#include "AssetText.h"
#include "AtlasParser.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/ImageCache.h"

namespace skeleton {

std::unique_ptr<Atlas> Atlas::load(const std::string& file) {
    const std::optional<std::string> text = readAssetText(file);
    std::unique_ptr<Atlas> atlas = text ? parse(*text, folderOf(file)) : nullptr;
    if (!atlas) {
        if (engine::Engine::hasCurrent())
            engine::Engine::current().log().debug("Error reading atlas file.");
        reportMissingAsset("atlas", file);
        return nullptr;
    }
    // Warms the cache, so that a missing page is reported when the atlas is read rather than when drawn.
    for (size_t page = 0; page < atlas->pages().size(); ++page)
        (void)atlas->pageImage(page);
    return atlas;
}

std::unique_ptr<Atlas> Atlas::parse(std::string_view text, const std::string& folder) {
    try {
        // The parser reports malformed text by throwing; callers here get null instead.
        return AtlasParser(text, folder).parse();
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

const AtlasRegion* Atlas::findRegion(std::string_view name) const {
    // With duplicate names the first region in the file wins. The pointer reaches into m_regions
    // and lives no longer than the atlas.
    for (const AtlasRegion& region : m_regions)
        if (region.name == name)
            return &region;
    return nullptr;
}

engine::Image* Atlas::pageImage(size_t page) const {
    if (page >= m_pages.size() || !engine::Engine::hasCurrent())
        return nullptr;
    return engine::Engine::current().images().image(m_pages[page].imageFile);
}

}  // namespace skeleton
