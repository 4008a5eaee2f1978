#pragma once

#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace engine {

// Both list their places in the same order (start, middle, end) so that one rule aligns either way.
enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// A node that shows text in a TrueType font from the font cache. Anchor (0.5, 0.5). Its content size is
// its text box, known at once (also headless): the dimensions where given, else what the text needs.
// Lines break at "\n" and, when the width is > 0, between words (inside a word too long for a line).
// The text colour is rendered into the text's image; the node colour tints it and the opacity fades it.
class Label : public Node {
public:
    // Public so that createAutoreleased<T>() can make it; use the factories.
    Label();
    struct Line {
        std::string text;
        int width = 0;  // pixels
    };

    static Label* createWithTTF(const std::string& text, const std::string& fontName, float fontSize,
                                Size dimensions = Size(0, 0), TextHAlignment hAlign = TextHAlignment::Center,
                                TextVAlignment vAlign = TextVAlignment::Top);
    using Node::init;
    bool init(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
              TextHAlignment hAlign, TextVAlignment vAlign);

    void setString(const std::string& text);
    [[nodiscard]] const std::string& string() const { return m_text; }
    // Width > 0 wraps at that width; height 0 is as tall as the text needs.
    void setDimensions(float width, float height);
    [[nodiscard]] Size dimensions() const { return m_dimensions; }
    void setHorizontalAlignment(TextHAlignment alignment);
    [[nodiscard]] TextHAlignment horizontalAlignment() const { return m_hAlign; }
    void setVerticalAlignment(TextVAlignment alignment);
    [[nodiscard]] TextVAlignment verticalAlignment() const { return m_vAlign; }
    void setTextColor(Color4 color);
    [[nodiscard]] Color4 textColor() const { return m_textColor; }
    [[nodiscard]] const std::string& fontName() const { return m_fontName; }
    [[nodiscard]] float fontSize() const { return m_fontSize; }

    [[nodiscard]] const std::vector<Line>& lines() const { return m_lines; }

    // Renders the text into its image first when it changed since the last draw.
    void draw(DrawList& list, const AffineTransform& world) override;
    void describe(std::vector<EventField>& fields) const override;

private:
    void layOut();
    void render();
    [[nodiscard]] int textHeight() const;
    [[nodiscard]] int lineTop(size_t index, int boxHeight) const;
    [[nodiscard]] int lineLeft(const Line& line, int boxWidth) const;

    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 0;
    Size m_dimensions;
    TextHAlignment m_hAlign = TextHAlignment::Center;
    TextVAlignment m_vAlign = TextVAlignment::Top;
    Color4 m_textColor;

    std::vector<Line> m_lines;
    int m_lineSkip = 0;
    int m_lineHeight = 0;
    RefPtr<Image> m_image;  // the rendered text, made by the label
    bool m_imageStale = true;
};

}  // namespace engine
