#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "skeleton/SkeletonData.h"

namespace skeleton {

class Atlas;

// Reads skeleton files in the JSON format of Spine 3.6 to 3.8 (and the 4.x fields listed in the
// README of this folder). Looks at the atlas (may be null: attachments then have no region), which must
// outlive the data it reads.
class SkeletonJsonReader {
public:
    // scale multiplies lengths and positions of bones, attachments and translations.
    explicit SkeletonJsonReader(const Atlas* atlas, float scale = 1) : m_atlas(atlas), m_scale(scale) {}

    // Null (the log line "Error reading skeleton data file." and the event "missing" {"kind": "skeleton",
    // "file"}) when unreadable or malformed.
    [[nodiscard]] std::unique_ptr<SkeletonData> read(const std::string& file) const;
    [[nodiscard]] std::unique_ptr<SkeletonData> readText(std::string_view json) const;

private:
    const Atlas* m_atlas;
    float m_scale;
};

}  // namespace skeleton
