#pragma once

#include <memory>
#include <utility>

#include "engine/services/Font.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class MappedFile;

// A font SDL2_ttf opened from a file mapped into memory; owns it and closes it, which must happen while
// SDL_ttf still runs, and keeps the mapping it reads its glyphs from.
class TtfFont : public Font {
public:
    TtfFont(TTF_Font* font, std::shared_ptr<const MappedFile> file) : m_font(font), m_file(std::move(file)) {}
    ~TtfFont() override;
    TtfFont(const TtfFont&) = delete;
    TtfFont& operator=(const TtfFont&) = delete;

    [[nodiscard]] std::string familyName() const override;
    [[nodiscard]] int lineSkip() const override;
    [[nodiscard]] int height() const override;
    [[nodiscard]] int width(const std::string& text) const override;
    [[nodiscard]] TextPicture draw(const std::string& text, Color4 color) const override;

private:
    // False for empty text, text it cannot lay out, and a line past 4096 pixels a side.
    bool measure(const std::string& text, int& width, int& height) const;

    TTF_Font* m_font;
    std::shared_ptr<const MappedFile> m_file;
};

}  // namespace engine
