#pragma once
#include <string>
#include <utility>
namespace engine {

// Stub: being written.
class FileLookup {
public:
    FileLookup(std::string resourcesDir, std::string writableDir) : m_resources(std::move(resourcesDir)), m_writable(std::move(writableDir)) {}
    [[nodiscard]] std::string writablePath(const std::string& name) const { return m_writable + "/" + name; }
private:
    std::string m_resources;
    std::string m_writable;
};

}  // namespace engine
