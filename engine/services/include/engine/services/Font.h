#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// Text drawn on a transparent ground: RGBA, straight alpha, rows top to bottom.
struct TextPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// One open font at one size (one point is one pixel), as the platform's text backend measures and draws
// it. Text is UTF-8.
class Font {
public:
    virtual ~Font() = default;
    // The name of the family the font file gives, for logs and tests.
    [[nodiscard]] virtual std::string familyName() const = 0;
    // From one line's top to the next one's.
    [[nodiscard]] virtual int lineSkip() const = 0;
    // The height of one line's picture.
    [[nodiscard]] virtual int height() const = 0;
    // How far text advances, in pixels; 0 for empty text, for text the font cannot measure and for a line
    // no screen shows (4096 pixels a side and more: a broken font lays lines out that large).
    [[nodiscard]] virtual int width(const std::string& text) const = 0;
    // text in color; an empty picture for the texts width() measures as 0.
    [[nodiscard]] virtual TextPicture draw(const std::string& text, Color4 color) const = 0;
};

}  // namespace engine
