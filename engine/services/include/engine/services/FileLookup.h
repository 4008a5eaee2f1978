#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Resolves the game's asset names (spaces, apostrophes and capitals kept exactly as written) against the
// search paths, tried in order, and names the writable folder that holds the settings store and pictures.
class FileLookup {
public:
    // resourcesDir becomes the only search path.
    FileLookup(std::string resourcesDir, std::string writableDir);

    // The first search path that holds name, joined to it; an absolute name that exists is returned as
    // is. Empty when nothing holds it, and for an empty name.
    [[nodiscard]] std::string fullPath(const std::string& name) const;
    // A name read from a data file (an atlas's page, a particle's texture), in the folder the data file was
    // found in as the code named it ("" for the pack's root): the file it names there, found as fullPath
    // finds it. Empty for a name that is absolute or climbs out of that folder ("../outside/x.png"): data
    // names nothing outside the pack, wherever it points.
    [[nodiscard]] std::string dataNamedPath(const std::string& folder, const std::string& name) const;
    // Whether name is relative and never climbs above where it starts (no more ".." than folders before
    // them).
    [[nodiscard]] static bool staysWithin(const std::string& name);
    // The whole file that fullPath(name) finds; nothing when it finds none or the file cannot be read.
    [[nodiscard]] std::optional<std::vector<uint8_t>> readBytes(const std::string& name) const;
    // The whole regular file at path; nothing when there is none, it holds more than maxBytes or it cannot
    // be read. Touches no state, so any thread may call it.
    [[nodiscard]] static std::optional<std::vector<uint8_t>> readFile(const std::string& path,
                                                                      uintmax_t maxBytes = UINTMAX_MAX);

    void setSearchPaths(std::vector<std::string> paths);
    [[nodiscard]] const std::vector<std::string>& searchPaths() const { return m_searchPaths; }
    // The asset pack's own folder, the first search path until others are set.
    [[nodiscard]] const std::string& resourcesDir() const { return m_resources; }

    [[nodiscard]] const std::string& writableDir() const { return m_writable; }
    // Deletes what writes cut short by a crash left in the writable folder: the temporaries of the store,
    // of the shared picture, of any file written whole or not at all.
    void removeWriteLeftovers() const;
    // name inside the writable folder, whether or not it exists yet.
    [[nodiscard]] std::string writablePath(const std::string& name) const;

private:
    std::string m_resources;
    std::vector<std::string> m_searchPaths;
    std::string m_writable;
};

}  // namespace engine
