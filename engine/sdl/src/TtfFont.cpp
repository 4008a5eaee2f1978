/*
 * Measures and draws text with one open SDL_ttf font. Drawn text goes through SurfacePixels, which
 * frees the rendered surface and fills in the picture's size.
 */
#include "TtfFont.h"

#include <SDL_ttf.h>

#include "SurfacePixels.h"

namespace engine {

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
    // Empty text and a failed measurement both give 0.
    if (text.empty() || TTF_SizeUTF8(m_font, text.c_str(), &width, &height) != 0)
        return 0;
    return width;
}

TextPicture TtfFont::draw(const std::string& text, Color4 color) const {
    // Keeps no pixels for empty text; a failed render reaches takeRgba as null and yields none
    // either.
    TextPicture picture;
    if (!text.empty())
        picture.rgba = SurfacePixels::takeRgba(
            TTF_RenderUTF8_Blended(m_font, text.c_str(), {color.r, color.g, color.b, color.a}), picture.width,
            picture.height);
    return picture;
}

}  // namespace engine
