#include "skeleton/Atlas.h"

#include <optional>
#include <stdexcept>

#include "AtlasParser.h"
#include "skeleton/FileReader.h"
#include "skeleton/LogSink.h"
#include "skeleton/PageLoader.h"

namespace skeleton {

namespace {

// The folder part of an asset name, with its trailing '/' ("" when there is none).
std::string folderOf(const std::string& name) {
    const size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

}  // namespace

std::unique_ptr<Atlas> Atlas::load(const std::string& file, const FileReader& files, PageLoader& pages,
                                   LogSink* log, PageAlpha alpha) {
    const std::optional<std::string> text = files.read(file, kMostFileBytes);
    std::unique_ptr<Atlas> atlas = text ? parse(*text, folderOf(file)) : nullptr;
    if (!atlas) {
        if (log)
            log->line("Error reading atlas file.");
        return nullptr;
    }
    for (AtlasPage& page : atlas->m_pages) {
        page.premultipliedAlpha = page.premultipliedAlpha || alpha == PageAlpha::Premultiplied;
        pages.load(page);
    }
    return atlas;
}

std::unique_ptr<Atlas> Atlas::parse(std::string_view text, const std::string& folder) {
    try {
        AtlasParser::Contents contents = AtlasParser(text, folder).parse();
        return std::make_unique<Atlas>(std::move(contents.pages), std::move(contents.regions));
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

const AtlasRegion* Atlas::findRegion(std::string_view name) const {
    for (const AtlasRegion& region : m_regions)
        if (region.name == name)
            return &region;
    return nullptr;
}

}  // namespace skeleton
