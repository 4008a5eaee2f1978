#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

// A file's bytes mapped into memory, read-only, for as long as this lives: only the pages read take
// memory, and those the system can take back. Empty when the file cannot be mapped.
class MappedFile {
public:
    [[nodiscard]] static std::shared_ptr<const MappedFile> open(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    [[nodiscard]] const void* data() const { return m_data; }
    [[nodiscard]] size_t size() const { return m_size; }

private:
    MappedFile(void* data, size_t size) : m_data(data), m_size(size) {}

    void* m_data;
    size_t m_size;
};

}  // namespace engine
