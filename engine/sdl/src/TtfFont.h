#pragma once

#include "engine/services/Font.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// A font SDL2_ttf opened; owns it and closes it, which must happen while SDL_ttf still runs.
class TtfFont : public Font {
public:
    explicit TtfFont(TTF_Font* font) : m_font(font) {}
    ~TtfFont() override;
    TtfFont(const TtfFont&) = delete;
    TtfFont& operator=(const TtfFont&) = delete;

    [[nodiscard]] std::string familyName() const override;
    [[nodiscard]] int lineSkip() const override;
    [[nodiscard]] int height() const override;
    [[nodiscard]] int width(const std::string& text) const override;
    [[nodiscard]] TextPicture draw(const std::string& text, Color4 color) const override;

private:
    TTF_Font* m_font;
};

}  // namespace engine
