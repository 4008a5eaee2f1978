#include "skeleton/EngineFiles.h"

#include "engine/services/FileLookup.h"

namespace skeleton {

std::optional<std::string> EngineFiles::read(const std::string& name, size_t maxBytes) const {
    const std::optional<std::vector<uint8_t>> bytes =
        engine::FileLookup::readFile(m_files.fullPath(name), maxBytes);
    if (!bytes)
        return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace skeleton
