#include "skeleton/SkeletonJsonReader.h"

#include <optional>

#include <rapidjson/document.h>

#include "SkeletonFileReader.h"
#include "skeleton/FileReader.h"
#include "skeleton/LogSink.h"

namespace skeleton {

std::unique_ptr<SkeletonData> SkeletonJsonReader::read(const std::string& file,
                                                       const FileReader& files) const {
    const std::optional<std::string> text = files.read(file, kMostFileBytes);
    return text ? readText(*text) : failed();
}

std::unique_ptr<SkeletonData> SkeletonJsonReader::readText(std::string_view json) const {
    rapidjson::Document document;
    // Iterative, so that no nesting depth can exhaust the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    if (document.HasParseError())
        return failed();
    try {
        return SkeletonFileReader(m_atlas, m_scale, m_log).read(document);
    } catch (const MalformedSkeleton&) {
        return failed();
    }
}

std::unique_ptr<SkeletonData> SkeletonJsonReader::failed() const {
    if (m_log)
        m_log->line("Error reading skeleton data file.");
    return nullptr;
}

}  // namespace skeleton
