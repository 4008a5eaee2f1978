#pragma once

#include <sys/types.h>

#include <string>

// Has the page copy the settings store to the browser's storage after each write: every write replaces
// the file with a new one, so a new file number tells a write. Reads only the file's status.
class StoreSync {
public:
    explicit StoreSync(std::string file);
    // Asks for the copy when the file was replaced since the last look.
    void check();

private:
    [[nodiscard]] ino_t currentFile() const;

    std::string m_file;
    ino_t m_seen;  // 0: no file
};
