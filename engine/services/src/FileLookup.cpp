#include "engine/services/FileLookup.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "AtomicFile.h"

namespace engine {

namespace {

bool isThere(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

}  // namespace

FileLookup::FileLookup(std::string resourcesDir, std::string writableDir)
    : m_resources(resourcesDir), m_searchPaths{std::move(resourcesDir)}, m_writable(std::move(writableDir)) {}

std::string FileLookup::fullPath(const std::string& name) const {
    if (name.empty())
        return {};
    const std::filesystem::path asked(name);
    if (asked.is_absolute())
        return isThere(asked) ? name : std::string();
    for (const std::string& folder : m_searchPaths) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / asked;
        if (isThere(candidate))
            return candidate.string();
    }
    return {};
}

std::string FileLookup::dataNamedPath(const std::string& folder, const std::string& name) const {
    return staysWithin(name) ? fullPath(folder + name) : std::string();
}

bool FileLookup::staysWithin(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos)
        return false;
    int depth = 0;
    for (const std::filesystem::path& part : std::filesystem::path(name)) {
        if (part == "..")
            --depth;
        else if (part != "." && !part.empty())
            ++depth;
        if (depth < 0)
            return false;
    }
    return true;
}

std::optional<std::vector<uint8_t>> FileLookup::readBytes(const std::string& name) const {
    return readFile(fullPath(name));
}

std::optional<std::vector<uint8_t>> FileLookup::readFile(const std::string& path, uintmax_t maxBytes) {
    std::error_code ignored;
    if (path.empty() || !std::filesystem::is_regular_file(path, ignored) ||
        std::filesystem::file_size(path, ignored) > maxBytes)
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        return std::nullopt;
    return bytes;
}

void FileLookup::setSearchPaths(std::vector<std::string> paths) {
    m_searchPaths = std::move(paths);
}

void FileLookup::removeWriteLeftovers() const {
    AtomicFile::removeAllLeftovers(m_writable);
}

std::string FileLookup::writablePath(const std::string& name) const {
    return (std::filesystem::path(m_writable) / name).string();
}

}  // namespace engine
