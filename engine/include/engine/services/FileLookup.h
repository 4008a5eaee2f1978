#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

// Stub: being written. Resolves asset names against the search paths, in order.
class FileLookup {
public:
    FileLookup(std::string resourcesDir, std::string writableDir)
        : m_searchPaths{std::move(resourcesDir)}, m_writable(std::move(writableDir)) {}
    // Empty when no search path holds the name.
    [[nodiscard]] std::string fullPath(const std::string& name) const { return name; }
    void setSearchPaths(std::vector<std::string> paths) { m_searchPaths = std::move(paths); }
    [[nodiscard]] const std::vector<std::string>& searchPaths() const { return m_searchPaths; }
    [[nodiscard]] const std::string& writableDir() const { return m_writable; }
    [[nodiscard]] std::string writablePath(const std::string& name) const { return m_writable + "/" + name; }

private:
    std::vector<std::string> m_searchPaths;
    std::string m_writable;
};

}  // namespace engine
