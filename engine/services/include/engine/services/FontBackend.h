#pragma once

#include <memory>
#include <string>

#include "engine/services/Font.h"

namespace engine {

// Opens font files for the font cache; the platform supplies it, so the core reads no font format itself.
class FontBackend {
public:
    virtual ~FontBackend() = default;
    // The font in the file at path at size points; null when the file is missing or no font.
    [[nodiscard]] virtual std::unique_ptr<Font> open(const std::string& path, int size) = 0;
};

}  // namespace engine
