/*
 * Builds a text layer from a table with one row per style. The style number picks the row, and
 * each of its three entries is looked up in the current language and turned into a label placed in
 * design coordinates. The last style's middle text is the one line whose size also depends on the
 * language.
 */
#include "levels/card/CardTextStyle.h"

#include <array>

#include "core/Globals.h"
#include "core/Layout.h"
#include "core/MultiLanguage.h"
#include "engine/scene/Label.h"

namespace {

struct LineStyle {
    const char* key;
    const char* font;
    float size;
    engine::Color4 colour;
};

struct StyleLines {
    LineStyle title;
    LineStyle text;
    LineStyle closing;
};

// Row order is the style number less one, and each entry holds the lookup key, font, size and
// colour. The keys must match the language table exactly, including their uneven capitals.
const std::array<StyleLines, CardTextStyle::kStyles> kStyleLines{{
    {{"FirstTitle", "Joint By PizzaDude", 42, {246, 86, 156, 255}},
     {"FirstText", "Joint By PizzaDude", 35, {182, 106, 238, 255}},
     {"Love", "Joint By PizzaDude", 26, {223, 50, 45, 255}}},
    {{"second Title", "Joint By PizzaDude", 50, {64, 182, 184, 255}},
     {"Second text", "Always In My Heart", 50, {183, 2, 0, 255}},
     {"Love", "Always In My Heart", 24, {29, 78, 79, 255}}},
    {{"third Title", "CF Haunted House", 50, {42, 162, 229, 255}},
     {"third text", "GROBOLD", 26, {232, 108, 152, 255}},
     {"Love", "CF Haunted House", 25, {186, 0, 14, 255}}},
    {{"forth title", "HVD Comic Serif Pro", 50, {142, 14, 208, 255}},
     {"forth text", "HVD Comic Serif Pro", 32, {215, 35, 35, 255}},
     {"Love", "Always In My Heart", 26, {186, 0, 14, 255}}},
    {{"fifth title", "ArtTimes", 50, {204, 22, 56, 255}},
     {"fifth text", "Atilla", 28, {213, 8, 105, 255}},
     {"Love", "Atilla", 26, {191, 17, 47, 255}}},
}};

// The last style's text is set smaller for the two languages whose words run longest.
constexpr int kLastStyle = CardTextStyle::kStyles;
constexpr float kSmallLastTextSize = 22;

bool wantsSmallLastText() {
    return LanguageID == 1 || LanguageID == 3;
}

// The text is looked up before the size is chosen: the lookup refreshes LanguageID.
engine::Label* addLine(engine::Node& layer, const LineStyle& style, engine::Vec2 designPoint, float width,
                       bool shrinksForLongWords = false) {
    const char* text = QozMultiLanguageString(style.key);
    // For style 5 the size drops from 28 to 22 when LanguageID is 1 or 3; lines that do not ask
    // for shrinking keep their table size.
    const float size = shrinksForLongWords && wantsSmallLastText() ? kSmallLastTextSize : style.size;
    engine::Label* label = engine::Label::createWithTTF(
        text, style.font, size, {width, 0}, engine::TextHAlignment::Center, engine::TextVAlignment::Top);
    // The wrap width is in design points, since the whole label is scaled here afterwards.
    label->setScaleX(Layout::sx());
    label->setScaleY(Layout::sy());
    label->setPosition(Layout::point(designPoint.x, designPoint.y));
    label->setTextColor(style.colour);
    layer.addChild(label);
    return label;
}

}  // namespace

CardTextStyle* CardTextStyle::create(int style) {
    // Checked before anything is built, which keeps the row index in addLines() within 0 to 4.
    if (style < 1 || style > kStyles)
        return nullptr;
    CardTextStyle* layer = engine::createAutoreleased<CardTextStyle>();
    if (layer)
        layer->addLines(style);
    return layer;
}

void CardTextStyle::addLines(int style) {
    const StyleLines& lines = kStyleLines.at(static_cast<size_t>(style - 1));
    m_title = addLine(*this, lines.title, {504, 602}, 450);
    m_text = addLine(*this, lines.text, {510, 484}, 400, style == kLastStyle);
    m_closing = addLine(*this, lines.closing, {509, 395}, 400);
}
