#pragma once

#include "skeleton/FileReader.h"

namespace engine {
class FileLookup;
}

namespace skeleton {

// The runtime's files as one engine finds its assets: through its file lookup, regular files only, read
// by the one reader every asset of the engine goes through.
class EngineFiles final : public FileReader {
public:
    // files must outlive this.
    explicit EngineFiles(const engine::FileLookup& files) : m_files(files) {}

    [[nodiscard]] std::optional<std::string> read(const std::string& name, size_t maxBytes) const override;

private:
    const engine::FileLookup& m_files;
};

}  // namespace skeleton
