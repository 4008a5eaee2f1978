#include "engine/services/FontCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/scene/TempAssets.h"

namespace engine {
namespace {

class FontCacheTest : public testing::TempAssets {
protected:
    FontCache& fonts() { return m_engine->fonts(); }

    // Null becomes a text that no font bears, so a failed lookup shows up as a readable mismatch.
    static std::string familyOf(const Font* font) { return font ? font->familyName() : "<none>"; }
};

TEST_F(FontCacheTest, FindsANameAsAFileOrInTheFontsFolder) {
    struct Case {
        std::string placedAt;
        std::string name;
    };
    const Case cases[] = {
        {"fonts/Sans.ttf", "Sans"},
        {"fonts/Round Hand.otf", "Round Hand"},
        {"fonts/Sans.ttf", "fonts/Sans.ttf"},
        {"custom/face.ttf", "custom/face.ttf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        copyFile(testing::kDejaVuSerif, c.placedAt);
        EXPECT_EQ(familyOf(fonts().font(c.name, 20)), "DejaVu Serif");
    }
    EXPECT_TRUE(m_missing.empty());
}

TEST_F(FontCacheTest, KeepsOneFontPerNameAndSize) {
    copyFile(testing::kDejaVuSans, "fonts/Sans.ttf");
    Font* small = fonts().font("Sans", 12);
    ASSERT_NE(small, nullptr);
    // The same pointer is expected: the second request must not open the font again.
    EXPECT_EQ(fonts().font("Sans", 12), small);
    Font* large = fonts().font("Sans", 40);
    ASSERT_NE(large, nullptr);
    EXPECT_NE(large, small);
    EXPECT_GT(large->height(), small->height());
}

// A file's fonts of every size read their glyphs from one mapping of it, which stays while they are open.
TEST_F(FontCacheTest, FontsOfOneFileLayOutTextAfterTheFileIsGone) {
    copyFile(testing::kDejaVuSans, "fonts/Sans.ttf");
    Font* small = fonts().font("Sans", 12);
    ASSERT_NE(small, nullptr);
    const int smallWidth = small->width("Pyjama party");
    std::filesystem::remove(std::filesystem::path(m_folder) / "fonts/Sans.ttf");

    // This size is first asked for after the file has gone, so it can't come from the disk and
    // needs the mapping that the small font keeps open.
    Font* large = fonts().font("Sans", 40);
    ASSERT_NE(large, nullptr);
    EXPECT_GT(large->width("Pyjama party"), smallWidth);
    EXPECT_EQ(small->width("Pyjama party"), smallWidth);
    EXPECT_FALSE(small->draw("Pyjama party", {0, 0, 0, 255}).rgba.empty());
}

// A broken font lays a line out a hundred thousand pixels wide; no line a screen shows is near 4096.
TEST_F(FontCacheTest, ALineOf4096PixelsOrMoreIsNeitherMeasuredNorDrawn) {
    copyFile(testing::kDejaVuSans, "fonts/Sans.ttf");
    const Font* font = fonts().font("Sans", 40);
    ASSERT_NE(font, nullptr);
    const std::string shown(100, 'W');
    const std::string tooLong(200, 'W');
    EXPECT_GT(font->width(shown), 1000);
    EXPECT_LT(font->width(shown), 4096);
    EXPECT_FALSE(font->draw(shown, {0, 0, 0, 255}).rgba.empty());
    EXPECT_EQ(font->width(tooLong), 0);
    const TextPicture none = font->draw(tooLong, {0, 0, 0, 255});
    EXPECT_TRUE(none.rgba.empty());
    EXPECT_EQ(none.width * none.height, 0);
}

TEST_F(FontCacheTest, AMissingOrUnreadableFontFallsBackToThePackDefaultReportedOnce) {
    copyFile(testing::kDejaVuSerif, "fonts/default.ttf");
    std::ofstream(std::filesystem::path(m_folder) / "fonts/Broken.ttf") << "not a font";
    for (const std::string name : {"Nowhere", "Broken"}) {
        SCOPED_TRACE(name);
        // Cleared for each name, so that the count below belongs to this name alone.
        m_missing.clear();
        EXPECT_EQ(familyOf(fonts().font(name, 20)), "DejaVu Serif");
        // Another size is another font but not another report: the event is counted by name, so
        // three requests in two sizes leave one event.
        EXPECT_EQ(familyOf(fonts().font(name, 30)), "DejaVu Serif");
        EXPECT_EQ(familyOf(fonts().font(name, 20)), "DejaVu Serif");
        ASSERT_EQ(m_missing.size(), 1u);
        ASSERT_NE(m_missing.front().field("kind"), nullptr);
        EXPECT_EQ(*m_missing.front().field("kind"), EventValue(std::string("font")));
        EXPECT_EQ(missingFile(m_missing.front()), name);
    }
}

TEST_F(FontCacheTest, WithoutAPackDefaultFallsBackToTheSystemFont) {
    EXPECT_EQ(familyOf(fonts().font("Nowhere", 20)), "DejaVu Sans");
    EXPECT_EQ(m_missing.size(), 1u);
}

}  // namespace
}  // namespace engine
