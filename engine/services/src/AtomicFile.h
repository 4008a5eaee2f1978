#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/services/Durability.h"

namespace engine {

// Replaces a file whole or not at all: the bytes go to a fresh temporary file beside it, are synced,
// and the temporary is renamed over the target, then the folder is synced (both syncs only when the write
// is to be Synced). A crash at any moment leaves
// the old file or the new one (and maybe a temporary, which the removeLeftovers calls clear). Any thread.
class AtomicFile {
public:
    // Makes missing folders. False, with the reason in error, when the new file could not be put in place;
    // the old file is then untouched.
    static bool write(const std::string& path, std::span<const uint8_t> bytes, std::string& error,
                      Durability durability = Durability::Synced);
    // Deletes the temporaries that writes to path, cut short by a crash, left behind.
    static void removeLeftovers(const std::string& path);
    // The same for every file written this way in folder.
    static void removeAllLeftovers(const std::string& folder);
};

}  // namespace engine
