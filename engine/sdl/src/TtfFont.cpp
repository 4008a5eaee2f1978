#include "TtfFont.h"

#include <SDL_ttf.h>

#include "SurfacePixels.h"

namespace engine {

namespace {

// No line of the game's text is wider than its screen by far; a broken font lays one out a hundred
// thousand pixels wide, a picture of gigabytes.
constexpr int kMaxSide = 4096;

}  // namespace

TtfFont::~TtfFont() {
    TTF_CloseFont(m_font);
}

std::string TtfFont::familyName() const {
    const char* family = TTF_FontFaceFamilyName(m_font);
    return family ? family : "";
}

int TtfFont::lineSkip() const {
    return TTF_FontLineSkip(m_font);
}

int TtfFont::height() const {
    return TTF_FontHeight(m_font);
}

int TtfFont::width(const std::string& text) const {
    int width = 0;
    int height = 0;
    return measure(text, width, height) ? width : 0;
}

TextPicture TtfFont::draw(const std::string& text, Color4 color) const {
    TextPicture picture;
    int width = 0;
    int height = 0;
    if (measure(text, width, height))
        picture.rgba = SurfacePixels::takeRgba(
            TTF_RenderUTF8_Blended(m_font, text.c_str(), {color.r, color.g, color.b, color.a}), picture.width,
            picture.height);
    return picture;
}

bool TtfFont::measure(const std::string& text, int& width, int& height) const {
    return !text.empty() && TTF_SizeUTF8(m_font, text.c_str(), &width, &height) == 0 && width <= kMaxSide &&
           height <= kMaxSide;
}

}  // namespace engine
