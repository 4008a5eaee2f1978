#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/Durability.h"

namespace engine {

// Saves RGBA pixels (straight alpha, rows top to bottom) as PNG files that a reader never sees half
// written. The split form lets a worker thread encode and write while the main loop runs on: every
// function is safe from any thread and touches no engine state.
struct PngSaving {
    Durability durability = Durability::Synced;
    // Threads the pixels are deflated on, a band of rows each: for a caller that waits for the file anyway.
    // One gives the smallest file; any number gives the same pixels.
    unsigned threads = 1;
};

class PngWriter {
public:
    // False, with the reason in error, when the pixels do not match the size or the file could not be put
    // in place; the old file is then as it was.
    static bool savePngAtomically(const std::string& path, int width, int height,
                                  const std::vector<uint8_t>& rgba, std::string& error,
                                  PngSaving saving = {});
    // A complete PNG file; empty when rgba is not width * height * 4 bytes or a side is not positive.
    [[nodiscard]] static std::vector<uint8_t> encodePng(int width, int height,
                                                        const std::vector<uint8_t>& rgba);
    // Writes a temporary file beside path, syncs it (when Synced) and renames it over path; makes missing
    // folders. False, with the reason in error, when the file could not be put in place.
    static bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes,
                                    std::string& error, Durability durability = Durability::Synced);
};

}  // namespace engine
