#pragma once

#include <optional>
#include <string>

namespace skeleton {

// The whole text of an asset, found through the current engine's file lookup; empty when unreadable.
std::optional<std::string> readAssetText(const std::string& name);

// The event "missing" {"kind", "file"} for a file that gave nothing (missing, unreadable or malformed), as
// the engine reports an image; nothing when no engine is current.
void reportMissingAsset(const std::string& kind, const std::string& file);

// The folder part of an asset name, with its trailing '/' ("" when there is none).
std::string folderOf(const std::string& name);

}  // namespace skeleton
