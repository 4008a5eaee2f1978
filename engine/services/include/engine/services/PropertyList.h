#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/PlistValue.h"

namespace engine {

// Reads XML property lists into value trees. Unreadable input (a missing file, malformed XML, a root
// that is not <plist>) gives an empty tree and a warning in the engine's log; never throws.
class PropertyList {
public:
    // Resolves name through the current engine's file lookup. A missing file is also reported as the
    // event "missing" {"kind": "plist", "file": name}, at every attempt.
    [[nodiscard]] static PlistValue readFile(const std::string& name);
    // origin names the input in log lines.
    [[nodiscard]] static PlistValue parse(std::string_view text, const std::string& origin = "text");
    [[nodiscard]] static PlistValue parse(const std::vector<uint8_t>& bytes,
                                          const std::string& origin = "bytes");
};

}  // namespace engine
