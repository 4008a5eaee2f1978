#include "engine/scene/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/scene/SceneContext.h"
#include "engine/services/FontCache.h"

namespace engine {

namespace {

Font* fontFor(FontCache& fonts, const std::string& name, float size) {
    return fonts.font(name, std::max(1, static_cast<int>(std::lround(size))));
}

std::vector<std::string> splitOn(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

size_t nextCharacterEnd(const std::string& text, size_t from) {
    size_t end = from + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        ++end;
    return end;
}

// Greedy word wrap; a word wider than a line is cut between characters.
class LineBreaker {
public:
    LineBreaker(const Font& font, float width, std::vector<Label::Line>& lines)
        : m_font(font), m_width(width), m_lines(lines) {}

    void addParagraph(const std::string& paragraph) {
        if (m_width <= 0) {
            push(paragraph);
            return;
        }
        std::string line;
        // Of line, once measured (kUnmeasured before): shaping a line is the dear part of laying text out.
        int lineWidth = kUnmeasured;
        for (const std::string& word : splitOn(paragraph, ' ')) {
            if (word.empty())
                continue;
            std::string candidate = line.empty() ? word : line + ' ' + word;
            if (const int width = m_font.width(candidate); static_cast<float>(width) <= m_width) {
                line = std::move(candidate);
                lineWidth = width;
                continue;
            }
            if (!line.empty())
                push(line, lineWidth);
            line = pushWholeLinesOf(word);
            lineWidth = kUnmeasured;
        }
        push(line, lineWidth);
    }

private:
    [[nodiscard]] bool fits(const std::string& text) const {
        return static_cast<float>(m_font.width(text)) <= m_width;
    }
    void push(const std::string& text, int width = kUnmeasured) {
        m_lines.push_back({text, width == kUnmeasured ? m_font.width(text) : width});
    }

    static constexpr int kUnmeasured = -1;

    // Returns the rest of word that fits in one line.
    std::string pushWholeLinesOf(std::string word) {
        while (!fits(word)) {
            const size_t cut = fittingPrefixLength(word);
            push(word.substr(0, cut));
            word.erase(0, cut);
        }
        return word;
    }

    // At least one character, so that every cut makes progress.
    [[nodiscard]] size_t fittingPrefixLength(const std::string& word) const {
        size_t length = nextCharacterEnd(word, 0);
        for (size_t end = nextCharacterEnd(word, length); end <= word.size() && fits(word.substr(0, end));
             end = nextCharacterEnd(word, end))
            length = end;
        return length;
    }

    const Font& m_font;
    float m_width;
    std::vector<Label::Line>& m_lines;
};

// place: 0 start, 1 middle, 2 end of the free room (the order of both alignment enums).
int alignedOffset(int room, int used, int place) {
    return (room - used) * place / 2;
}

// Straight-alpha RGBA, rows top to bottom. Where lines overlap, the more opaque pixel wins: all are one
// colour.
class Canvas {
public:
    int width;
    int height;
    std::vector<uint8_t> pixels;

    Canvas(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}

    void drawText(const Font& font, const std::string& text, Color4 color, int left, int top) {
        if (!text.empty())
            paste(font.draw(text, color), left, top);
    }

private:
    void paste(const TextPicture& picture, int left, int top) {
        for (int y = std::max(0, -top); y < picture.height && top + y < height; ++y)
            for (int x = std::max(0, -left); x < picture.width && left + x < width; ++x)
                pastePixel(&picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4], left + x,
                           top + y);
    }
    void pastePixel(const uint8_t* source, int x, int y) {
        uint8_t* target = &pixels[(static_cast<size_t>(y) * width + x) * 4];
        if (source[3] > target[3])
            std::copy(source, source + 4, target);
    }
};

}  // namespace

Label::Label() {
    m_anchor = {0.5f, 0.5f};
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontName, float fontSize,
                            Size dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    return createAutoreleased<Label>(text, fontName, fontSize, dimensions, hAlign, vAlign);
}

bool Label::init(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                 TextHAlignment hAlign, TextVAlignment vAlign) {
    m_text = text;
    m_fontName = fontName;
    m_fontSize = fontSize;
    m_dimensions = dimensions;
    m_hAlign = hAlign;
    m_vAlign = vAlign;
    layOut();
    return Node::init();
}

void Label::setString(const std::string& text) {
    if (text == m_text)
        return;
    m_text = text;
    layOut();
}

void Label::setDimensions(float width, float height) {
    if (Size(width, height) == m_dimensions)
        return;
    m_dimensions = {width, height};
    layOut();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    m_hAlign = alignment;
    m_imageStale = true;
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
    m_vAlign = alignment;
    m_imageStale = true;
}

void Label::setTextColor(Color4 color) {
    m_textColor = color;
    m_imageStale = true;
}

void Label::layOut() {
    const Font* font = fontFor(context().fonts(), m_fontName, m_fontSize);
    m_lines.clear();
    m_lineSkip = font ? font->lineSkip() : 0;
    m_lineHeight = font ? font->height() : 0;
    if (font && !m_text.empty()) {
        LineBreaker breaker(*font, m_dimensions.width, m_lines);
        for (const std::string& paragraph : splitOn(m_text, '\n'))
            breaker.addParagraph(paragraph);
    }
    int widest = 0;
    for (const Line& line : m_lines)
        widest = std::max(widest, line.width);
    setContentSize({m_dimensions.width > 0 ? m_dimensions.width : static_cast<float>(widest),
                    m_dimensions.height > 0 ? m_dimensions.height : static_cast<float>(textHeight())});
    m_imageStale = true;
}

int Label::textHeight() const {
    return m_lines.empty() ? 0 : static_cast<int>(m_lines.size() - 1) * m_lineSkip + m_lineHeight;
}

int Label::lineLeft(const Line& line, int boxWidth) const {
    return alignedOffset(boxWidth, line.width, static_cast<int>(m_hAlign));
}

int Label::lineTop(size_t index, int boxHeight) const {
    return alignedOffset(boxHeight, textHeight(), static_cast<int>(m_vAlign)) +
           static_cast<int>(index) * m_lineSkip;
}

void Label::render() {
    Canvas canvas(static_cast<int>(std::ceil(m_contentSize.width)),
                  static_cast<int>(std::ceil(m_contentSize.height)));
    const Font* font = m_lines.empty() ? nullptr : fontFor(context().fonts(), m_fontName, m_fontSize);
    for (size_t i = 0; font && i < m_lines.size(); ++i)
        canvas.drawText(*font, m_lines[i].text, m_textColor, lineLeft(m_lines[i], canvas.width),
                        lineTop(i, canvas.height));
    if (m_image) {
        m_image->replacePixels(canvas.width, canvas.height, std::move(canvas.pixels));
    } else {
        m_image = RefPtr<Image>(new Image("label", canvas.width, canvas.height, std::move(canvas.pixels)));
        m_image->release();  // the RefPtr keeps the one reference left
    }
    m_imageStale = false;
}

void Label::draw(DrawList& list, const AffineTransform& world) {
    // Its text is rendered once a picture shows some of it.
    if (list.misses(world, {std::ceil(m_contentSize.width), std::ceil(m_contentSize.height)}))
        return;
    if (m_imageStale)
        render();
    if (m_image->width() == 0 || m_image->height() == 0)
        return;
    TexturedQuad quad;
    quad.image = m_image.get();
    quad.size = {static_cast<float>(m_image->width()), static_cast<float>(m_image->height())};
    quad.source = {Vec2(), quad.size};
    quad.transform = world;
    quad.color = {m_color.r, m_color.g, m_color.b, m_opacity};
    list.add(quad);
}

void Label::describe(std::vector<EventField>& fields) const {
    fields.push_back({"text", m_text});
}

}  // namespace engine
