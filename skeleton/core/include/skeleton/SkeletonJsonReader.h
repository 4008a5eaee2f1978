#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "skeleton/SkeletonData.h"

namespace skeleton {

class Atlas;
class FileReader;
class LogSink;

// Reads skeleton files in the JSON format of Spine 3.6 to 3.8 (and the 4.x fields listed in the
// README of skeleton/). Looks at the atlas (may be null: attachments then have no region), which must
// outlive the data it reads.
class SkeletonJsonReader {
public:
    // Far more than any skeleton of the game holds, so that what reads as one cannot flood the memory.
    static constexpr size_t kMostFileBytes = size_t{8} << 20;

    // scale multiplies lengths and positions of bones, attachments and translations. What the reader
    // finds wrong goes to log, which may be null.
    explicit SkeletonJsonReader(const Atlas* atlas, float scale = 1, LogSink* log = nullptr)
        : m_atlas(atlas), m_scale(scale), m_log(log) {}

    // An asset by name through files. Null (the line "Error reading skeleton data file.") when it cannot
    // be read, holds more than kMostFileBytes or is malformed.
    [[nodiscard]] std::unique_ptr<SkeletonData> read(const std::string& file, const FileReader& files) const;
    [[nodiscard]] std::unique_ptr<SkeletonData> readText(std::string_view json) const;

private:
    [[nodiscard]] std::unique_ptr<SkeletonData> failed() const;

    const Atlas* m_atlas;
    float m_scale;
    LogSink* m_log;
};

}  // namespace skeleton
