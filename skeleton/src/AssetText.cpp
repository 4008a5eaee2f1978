/*
 * Loads whole text files by asset name, announces assets that gave nothing and cuts folders out of
 * names. Loading and announcing go through the current engine and do nothing without one.
 */
#include "AssetText.h"

#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/EventHub.h"
#include "engine/services/FileLookup.h"

namespace skeleton {

std::optional<std::string> readAssetText(const std::string& name) {
    if (name.empty() || !engine::Engine::hasCurrent())
        return std::nullopt;
    const std::string path = engine::Engine::current().files().fullPath(name);
    if (path.empty())
        return std::nullopt;
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    // An empty file sets failbit on text, not badbit on stream, so it yields an empty string
    // rather than nullopt.
    if (stream.bad())
        return std::nullopt;
    return std::move(text).str();
}

void reportMissingAsset(const std::string& kind, const std::string& file) {
    if (engine::Engine::hasCurrent())
        engine::Engine::current().events().emit({"missing", {{"kind", kind}, {"file", file}}});
}

std::string folderOf(const std::string& name) {
    const size_t slash = name.find_last_of('/');
    // "a/b.atlas" gives "a/", ready to be put before a file name.
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

}  // namespace skeleton
