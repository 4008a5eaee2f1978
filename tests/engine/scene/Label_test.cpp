/*
 * Compares a Label's line breaks, size, alignment and pixels with measurements taken straight from
 * SDL_ttf. The fixture opens the font file that it also copies in under the name "Sans", at the
 * same size, so widthOf and heightOf give expected values that do not pass through Label. Layout
 * tests read lines() and contentSize() without drawing. Drawing tests take the single quad a label
 * yields and scan the bytes of its image for where the ink lies and what colour it has.
 */
#include "engine/scene/Label.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/scene/TempAssets.h"

namespace engine {
namespace {

constexpr int kSize = 24;

// Where a picture is opaque: columns and rows from its top-left corner, inclusive.
struct Ink {
    // The box starts inside out, so the first opaque pixel sets all four sides through min and
    // max. A picture without ink keeps right at -1, which callers can test for.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

Ink inkOf(const Image& image) {
    Ink ink;
    // Pixels are four bytes each, row by row, with alpha last: in a picture 300 wide, the alpha of
    // (2, 1) is at (300 + 2) * 4 + 3 = 1211. The threshold leaves out the faint pixels of smoothed
    // glyph edges.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixels()[(static_cast<size_t>(y) * image.width() + x) * 4 + 3] > 128) {
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x),
                       std::max(ink.bottom, y)};
            }
    return ink;
}

class LabelTest : public testing::TempAssets {
protected:
    LabelTest() {
        // The copy has to be in place before a test creates a label, because labels find the font
        // by the name "Sans".
        copyFile(testing::kDejaVuSans, "fonts/Sans.ttf");
        TTF_Init();
        m_reference = TTF_OpenFont(testing::kDejaVuSans, kSize);
    }
    ~LabelTest() override {
        // The font must be closed while SDL_ttf is still initialised, so this comes before
        // TTF_Quit.
        TTF_CloseFont(m_reference);
        TTF_Quit();
    }

    [[nodiscard]] float widthOf(const std::string& text) const {
        int width = 0;
        int height = 0;
        TTF_SizeUTF8(m_reference, text.c_str(), &width, &height);
        return static_cast<float>(width);
    }
    // Each line but the last adds one line skip, and the last adds the full font height. Needs at
    // least one line: lines is unsigned, so 0 - 1 would wrap round. The test for empty text
    // therefore expects a literal 0.
    [[nodiscard]] float heightOf(size_t lines) const {
        return static_cast<float>((lines - 1) * TTF_FontLineSkip(m_reference) + TTF_FontHeight(m_reference));
    }
    static std::vector<std::string> textsOf(const Label& label) {
        std::vector<std::string> texts;
        for (const Label::Line& line : label.lines())
            texts.push_back(line.text);
        return texts;
    }

    TTF_Font* m_reference = nullptr;
};

TEST_F(LabelTest, MeasuresOneLineHeadless) {
    Label* label = Label::createWithTTF("Hello, party!", "Sans", kSize);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->contentSize(), Size(widthOf("Hello, party!"), heightOf(1)));
    EXPECT_EQ(label->anchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(describedField(*label, "text"), EventValue(std::string("Hello, party!")));
    EXPECT_TRUE(m_missing.empty());
}

TEST_F(LabelTest, BreaksLinesAtNewlinesAndWrapsAtTheWidth) {
    struct Case {
        std::string text;
        std::string widthLike;  // the wrap width is this text's width; empty: no wrapping
        std::vector<std::string> lines;
    };
    // In order: a line exactly as wide as the limit still fits; slightly less room moves the word
    // down; a run of spaces at a break disappears; a word too long for a line is split; a split
    // falls between characters, not inside the two bytes of an é; newlines break without a wrap
    // width; an empty line is kept; and without wrapping, outer and repeated spaces survive.
    const Case cases[] = {
        {"aaaa bbbb cccc", "aaaa bbbb", {"aaaa bbbb", "cccc"}},
        {"aaaa bbbb cccc", "aaaa bbb", {"aaaa", "bbbb", "cccc"}},
        {"aaaa   bbbb", "aaaa", {"aaaa", "bbbb"}},
        {"abcdefghij", "abcde", {"abcde", "fghij"}},
        {"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9",
         "\u00e9\u00e9\u00e9",
         {"\u00e9\u00e9\u00e9", "\u00e9\u00e9\u00e9"}},
        {"one\ntwo three", "", {"one", "two three"}},
        {"one\n\ntwo three", "three", {"one", "", "two", "three"}},
        {"  spaced  out  ", "", {"  spaced  out  "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " | " + c.widthLike);
        const float width = c.widthLike.empty() ? 0 : widthOf(c.widthLike);
        Label* label = Label::createWithTTF(c.text, "Sans", kSize, Size(width, 0));
        EXPECT_EQ(textsOf(*label), c.lines);
        float widest = 0;
        for (const std::string& line : c.lines)
            widest = std::max(widest, widthOf(line));
        // A wrap width becomes the label's width even when its lines are narrower; without one,
        // the widest line decides. The height passed in is 0, so it follows from the number of
        // lines.
        EXPECT_EQ(label->contentSize(), Size(width > 0 ? width : widest, heightOf(c.lines.size())));
    }
}

TEST_F(LabelTest, FixedDimensionsAreItsBox) {
    Label* label = Label::createWithTTF("a few words that wrap", "Sans", kSize, Size(120, 300));
    EXPECT_EQ(label->contentSize(), Size(120, 300));
    // Shows that the text really wrapped at 120, and so that the line count did not alter the
    // fixed box.
    EXPECT_GT(label->lines().size(), 1u);
}

TEST_F(LabelTest, LaysOutAgainWhenTheTextOrTheDimensionsChange) {
    Label* label = Label::createWithTTF("aaaa", "Sans", kSize);
    label->setString("aaaa bbbb");
    EXPECT_EQ(label->contentSize(), Size(widthOf("aaaa bbbb"), heightOf(1)));
    label->setDimensions(widthOf("aaaa"), 0);
    EXPECT_EQ(label->contentSize(), Size(widthOf("aaaa"), heightOf(2)));
    // Empty text has no lines and so no height, but the width set through setDimensions stays.
    label->setString("");
    EXPECT_EQ(label->contentSize(), Size(widthOf("aaaa"), 0));
    DrawList list;
    label->visit(list, AffineTransform::identity());
    EXPECT_TRUE(list.commands().empty());
}

TEST_F(LabelTest, AMissingFontFallsBackAndStillHasASize) {
    Label* label = Label::createWithTTF("Hello", "No Such Font", kSize);
    // The fallback has to measure like the reference font, and the miss is reported once under the
    // name that was asked for.
    EXPECT_EQ(label->contentSize(), Size(widthOf("Hello"), heightOf(1)));
    ASSERT_EQ(m_missing.size(), 1u);
    EXPECT_EQ(missingFile(m_missing.front()), "No Such Font");
}

TEST_F(LabelTest, DrawsItsTextAlignedInsideItsBox) {
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        float across;  // 0 start, 0.5 middle, 1 end of the free room
        float down;
    };
    const Case cases[] = {
        {TextHAlignment::Left, TextVAlignment::Top, 0, 0},
        {TextHAlignment::Center, TextVAlignment::Center, 0.5f, 0.5f},
        {TextHAlignment::Right, TextVAlignment::Bottom, 1, 1},
    };
    const Size box(300, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.across);
        Label* label = Label::createWithTTF("Hi", "Sans", kSize, box, c.h, c.v);
        const TexturedQuad quad = onlyQuadOf(*label);
        ASSERT_NE(quad.image, nullptr);
        EXPECT_EQ(quad.size, box);
        EXPECT_EQ(quad.source, Rect(Vec2(), box));
        const Ink ink = inkOf(*quad.image);
        // The free room is the box less the text, and the case's fraction of it lies before the
        // text. If "Hi" were 30 wide, centring it in 300 would start it at 0.5 * 270 = 135. Floor
        // and ceil below allow for placement on whole pixels.
        const float left = c.across * (box.width - widthOf("Hi"));
        const float top = c.down * (box.height - heightOf(1));
        EXPECT_GE(ink.left, std::floor(left));
        EXPECT_LE(ink.right, std::ceil(left + widthOf("Hi")));
        EXPECT_GE(ink.top, std::floor(top));
        EXPECT_LE(ink.bottom, std::ceil(top + heightOf(1)));
    }
}

TEST_F(LabelTest, RendersTheTextColourAndIsTintedByTheNodeColour) {
    Label* label = Label::createWithTTF("Hi", "Sans", kSize);
    label->setTextColor({0, 0, 255, 255});
    label->setColor({10, 20, 30});
    label->setOpacity(99);
    const TexturedQuad quad = onlyQuadOf(*label);
    ASSERT_NE(quad.image, nullptr);
    // The node's colour and opacity travel in the quad, while the text colour is in the image
    // itself. Setting both differently shows that they are not mixed.
    EXPECT_EQ(quad.color, (Color4{10, 20, 30, 99}));
    const Ink ink = inkOf(*quad.image);
    ASSERT_GE(ink.right, 0);
    const std::vector<uint8_t>& pixels = quad.image->pixels();
    // Without this flag the loop would pass on a picture that has no fully opaque pixel at all.
    bool sawOpaqueBlue = false;
    for (size_t i = 0; i < pixels.size(); i += 4)
        if (pixels[i + 3] == 255) {
            EXPECT_EQ((std::vector<uint8_t>{pixels[i], pixels[i + 1], pixels[i + 2]}),
                      (std::vector<uint8_t>{0, 0, 255}));
            sawOpaqueBlue = true;
        }
    EXPECT_TRUE(sawOpaqueBlue);

    const uint64_t firstPicture = quad.image->id();
    EXPECT_EQ(onlyQuadOf(*label).image->id(), firstPicture) << "unchanged text is not rendered again";
    label->setString("Ho");
    EXPECT_NE(onlyQuadOf(*label).image->id(), firstPicture);
}

}  // namespace
}  // namespace engine
