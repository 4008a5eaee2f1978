#include "skeleton/Atlas.h"

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace skeleton {
namespace {

using test::kPsxDisk;
using test::kRay3k;

class AtlasTest : public ::testing::Test {
protected:
    std::unique_ptr<Atlas> load(const std::string& file) {
        return Atlas::load(file, test::DiskFiles(), m_pages, &m_log);
    }

    test::PageNames m_pages;
    test::LogLines m_log;
};

TEST_F(AtlasTest, ReadsOldStyleTwoPageExport) {
    SKIP_WITHOUT_EXTERNAL(kRay3k);
    const std::unique_ptr<Atlas> atlas = load(kRay3k + "textures.atlas");
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->pages().size(), 2u);
    EXPECT_EQ(atlas->regions().size(), 517u);
    const AtlasPage& first = atlas->pages()[0];
    EXPECT_EQ(first.name, "textures.png");
    EXPECT_EQ(first.imageFile, kRay3k + "textures.png");
    // Every page is handed over to be loaded as the atlas is read.
    EXPECT_EQ(m_pages.files(), (std::vector<std::string>{kRay3k + "textures.png", kRay3k + "textures2.png"}));
    EXPECT_EQ(first.width, 1024);
    EXPECT_EQ(first.height, 1024);
    EXPECT_EQ(first.minFilter, "Linear");
    EXPECT_FALSE(first.repeatX);
    EXPECT_FALSE(first.premultipliedAlpha);

    const AtlasRegion* title = atlas->findRegion("DMSans-Bold");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->page, 0u);
    EXPECT_EQ(title->x, 1);
    EXPECT_EQ(title->y, 743);
    EXPECT_EQ(title->width, 504);
    EXPECT_EQ(title->originalHeight, 58);
    EXPECT_FLOAT_EQ(title->u, 1.0f / 1024);
    EXPECT_FLOAT_EQ(title->v2, (743.0f + 58) / 1024);
}

TEST_F(AtlasTest, RotatedStrippedRegionSwapsItsExtentOnThePage) {
    SKIP_WITHOUT_EXTERNAL(kRay3k);
    const std::unique_ptr<Atlas> atlas = load(kRay3k + "textures.atlas");
    ASSERT_TRUE(atlas);
    const AtlasRegion* blood = atlas->findRegion("logo/blood-2");
    ASSERT_TRUE(blood);
    EXPECT_EQ(blood->degrees, 90);
    EXPECT_EQ(blood->width, 46);
    EXPECT_EQ(blood->height, 44);
    EXPECT_EQ(blood->originalWidth, 50);
    EXPECT_EQ(blood->offsetY, 14);
    EXPECT_FLOAT_EQ(blood->u2, (978.0f + 44) / 1024);
    EXPECT_FLOAT_EQ(blood->v2, (868.0f + 46) / 1024);
    // The image's top-left corner lies at the page rectangle's bottom-left.
    const Vec2 topLeft = blood->pageUV({0, 0});
    EXPECT_FLOAT_EQ(topLeft.x, blood->u);
    EXPECT_FLOAT_EQ(topLeft.y, blood->v2);
}

TEST_F(AtlasTest, ReadsNewerStyleWithPremultipliedAlpha) {
    SKIP_WITHOUT_EXTERNAL(kPsxDisk);
    const std::unique_ptr<Atlas> atlas = load(kPsxDisk + "PSX Disk.atlas");
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->pages().size(), 1u);
    EXPECT_TRUE(atlas->pages()[0].premultipliedAlpha);
    EXPECT_EQ(atlas->pages()[0].width, 1633);
    ASSERT_EQ(atlas->regions().size(), 3u);
    const AtlasRegion* base = atlas->findRegion("Disc Base");
    ASSERT_TRUE(base);
    EXPECT_EQ(base->x, 1005);
    EXPECT_EQ(base->y, 376);
    EXPECT_EQ(base->width, 626);
    EXPECT_EQ(base->originalWidth, 626);
    EXPECT_EQ(base->degrees, 0);
}

TEST_F(AtlasTest, ReadsOffsetsRotationDegreesAndIndex) {
    const std::unique_ptr<Atlas> atlas = Atlas::parse(
        "page.png\nsize:64,32\nrepeat:xy\nframe\nbounds:2,4,10,20\noffsets:1,2,12,24\nrotate:90\nindex:3\n",
        "art/");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->pages()[0].imageFile, "art/page.png");
    EXPECT_TRUE(atlas->pages()[0].repeatX && atlas->pages()[0].repeatY);
    const AtlasRegion& frame = atlas->regions().at(0);
    EXPECT_EQ(frame.offsetX, 1);
    EXPECT_EQ(frame.offsetY, 2);
    EXPECT_EQ(frame.originalWidth, 12);
    EXPECT_EQ(frame.originalHeight, 24);
    EXPECT_EQ(frame.degrees, 90);
    EXPECT_EQ(frame.index, 3);
    EXPECT_FLOAT_EQ(frame.u2, (2.0f + 20) / 64);
}

struct MalformedAtlas {
    const char* name;
    const char* text;
};

void PrintTo(const MalformedAtlas& malformed, std::ostream* out) {
    *out << malformed.name;
}

class MalformedAtlasTest : public AtlasTest, public ::testing::WithParamInterface<MalformedAtlas> {};

TEST_P(MalformedAtlasTest, GivesNoAtlasAndLogsTheError) {
    test::TempFolder folder;
    EXPECT_FALSE(load(folder.write("broken.atlas", GetParam().text)));
    EXPECT_EQ(m_log.lines(), std::vector<std::string>{"Error reading atlas file."});
    EXPECT_TRUE(m_pages.files().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedAtlasTest,
    ::testing::Values(
        MalformedAtlas{"Empty", ""}, MalformedAtlas{"TruncatedRegion", "\np.png\nsize: 8,8\nr\n  xy: 1,"},
        MalformedAtlas{"RegionWithoutBounds", "p.png\nsize: 8,8\nr\n  index: 1\n"},
        MalformedAtlas{"WordForNumber", "p.png\nsize: 8,8\nr\n  xy: a, b\n  size: 1, 1\n"},
        MalformedAtlas{"FieldBeforePage", "size: 8,8\np.png\n"},
        MalformedAtlas{"PageWithoutSize", "p.png\nr\n  bounds: 0,0,1,1\n"},
        MalformedAtlas{"WrongRotation", "p.png\nsize: 8,8\nr\n  bounds: 0,0,1,1\n  rotate: 45\n"},
        MalformedAtlas{"BadBoolean", "p.png\nsize: 8,8\npma: yes\n"},
        MalformedAtlas{"RegionBeyondThePage", "p.png\nsize: 8,8\nr\n  bounds: 2147483647,0,10,10\n"},
        MalformedAtlas{"RegionBeforeThePage", "p.png\nsize: 8,8\nr\n  bounds: -4,0,2,2\n"}),
    [](const ::testing::TestParamInfo<MalformedAtlas>& info) { return std::string(info.param.name); });

TEST_F(AtlasTest, MissingFileGivesNoAtlas) {
    EXPECT_FALSE(load(kRay3k + "no-such.atlas"));
}

}  // namespace
}  // namespace skeleton
