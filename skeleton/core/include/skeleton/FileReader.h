#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace skeleton {

// How the readers get at the files they are named: each engine's adapter reads them where that engine
// keeps its assets.
class FileReader {
public:
    virtual ~FileReader() = default;

    // The whole file of that asset name; nothing when there is none, it is no regular file, it holds more
    // than maxBytes or it cannot be read.
    [[nodiscard]] virtual std::optional<std::string> read(const std::string& name, size_t maxBytes) const = 0;
};

}  // namespace skeleton
