/*
 * Turns skeleton JSON into SkeletonData: read fetches the text and readText parses it and hands
 * the document to SkeletonFileReader. Unreadable text, a parse error and MalformedSkeleton all end
 * as a null result.
 */
#include "skeleton/SkeletonJsonReader.h"

#include <rapidjson/document.h>

#include "AssetText.h"
#include "SkeletonFileReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace skeleton {

namespace {

std::unique_ptr<SkeletonData> failed() {
    // Logging waits for a current engine, so text can also be read where none is running.
    if (engine::Engine::hasCurrent())
        engine::Engine::current().log().debug("Error reading skeleton data file.");
    return nullptr;
}

}  // namespace

std::unique_ptr<SkeletonData> SkeletonJsonReader::read(const std::string& file) const {
    const std::optional<std::string> text = readAssetText(file);
    std::unique_ptr<SkeletonData> data = text ? readText(*text) : failed();
    // Reached for unreadable and for malformed files alike; failed() does not know the file's
    // name.
    if (!data)
        reportMissingAsset("skeleton", file);
    return data;
}

std::unique_ptr<SkeletonData> SkeletonJsonReader::readText(std::string_view json) const {
    rapidjson::Document document;
    // Iterative, so that no nesting depth can exhaust the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    if (document.HasParseError())
        return failed();
    try {
        return SkeletonFileReader(m_atlas, m_scale).read(document);
    } catch (const MalformedSkeleton&) {
        return failed();
    }
}

}  // namespace skeleton
