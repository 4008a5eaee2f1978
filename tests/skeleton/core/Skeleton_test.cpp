#include "skeleton/Skeleton.h"

#include <gtest/gtest.h>

#include <cmath>

#include "skeleton/AtlasRegion.h"
#include "skeleton/RegionAttachment.h"
#include "skeleton/SkeletonJsonReader.h"

namespace skeleton {
namespace {

std::unique_ptr<SkeletonData> read(const std::string& json) {
    return SkeletonJsonReader(nullptr).readText(json);
}

std::string number(float value) {
    return std::to_string(value);
}

struct ChainCase {
    const char* name;
    float rootRotation;
    float rootScaleX;
    float armRotation;
    float handRotation;
    Vec2 handPosition;
    float handWorldRotation;
    float handScaleX;
    float handScaleY;
};

void PrintTo(const ChainCase& chain, std::ostream* out) {
    *out << chain.name;
}

class BoneChainTest : public ::testing::TestWithParam<ChainCase> {};

// root at (100, 50), arm 10 along root, hand 20 along arm.
TEST_P(BoneChainTest, HandLandsWhereTheChainPutsIt) {
    const ChainCase& c = GetParam();
    const std::unique_ptr<SkeletonData> data = read(
        R"({"bones": [{"name": "root", "x": 100, "y": 50, "rotation": )" + number(c.rootRotation) +
        R"(, "scaleX": )" + number(c.rootScaleX) +
        R"(}, {"name": "arm", "parent": "root", "x": 10, "rotation": )" + number(c.armRotation) +
        R"(}, {"name": "hand", "parent": "arm", "x": 20, "rotation": )" + number(c.handRotation) + "}]}");
    ASSERT_TRUE(data);
    const Skeleton skeleton(*data);
    const Bone& hand = *skeleton.findBone("hand");
    EXPECT_NEAR(hand.worldX(), c.handPosition.x, 1e-4);
    EXPECT_NEAR(hand.worldY(), c.handPosition.y, 1e-4);
    EXPECT_NEAR(std::remainder(hand.worldRotation() - c.handWorldRotation, 360.0f), 0, 1e-4);
    EXPECT_NEAR(hand.worldScaleX(), c.handScaleX, 1e-5);
    EXPECT_NEAR(hand.worldScaleY(), c.handScaleY, 1e-5);
    EXPECT_FLOAT_EQ(hand.rotation(), c.handRotation);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoneChainTest,
    ::testing::Values(ChainCase{"Rotation", 90, 1, 0, -90, {100, 80}, 0, 1, 1},
                      ChainCase{"Scale", 90, 2, 0, -90, {100, 110}, 0, 1, 2},
                      ChainCase{"Flip", 0, -1, 30, 0, {90 - 20 * std::sqrt(3.0f) / 2, 60}, 150, 1, 1}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

struct ModeCase {
    const char* name;
    const char* mode;
    float parentScaleX;  // the parent: scale (parentScaleX, 2), turned 90 when not reflected
    float worldRotation;
    float worldScaleX;
    float worldScaleY;
    bool reflected;
};

void PrintTo(const ModeCase& mode, std::ostream* out) {
    *out << mode.name;
}

class TransformModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(TransformModeTest, ChildTakesWhatItsModeInherits) {
    const ModeCase& c = GetParam();
    const float parentRotation = c.parentScaleX < 0 ? 0 : 90;
    const std::unique_ptr<SkeletonData> data =
        read(R"({"bones": [{"name": "root", "x": 100, "y": 50, "scaleY": 2, "rotation": )" +
             number(parentRotation) + R"(, "scaleX": )" + number(c.parentScaleX) +
             R"(}, {"name": "child", "parent": "root", "x": 10, "transform": ")" + c.mode + R"("}]})");
    ASSERT_TRUE(data);
    const Skeleton skeleton(*data);
    const Bone& root = skeleton.bones()[0];
    const Bone& child = *skeleton.findBone("child");
    const Vec2 expected = root.localToWorld({10, 0});
    EXPECT_FLOAT_EQ(child.worldX(), expected.x);
    EXPECT_FLOAT_EQ(child.worldY(), expected.y);
    EXPECT_NEAR(std::remainder(child.worldRotation() - c.worldRotation, 360.0f), 0, 1e-4);
    EXPECT_NEAR(child.worldScaleX(), c.worldScaleX, 1e-5);
    EXPECT_NEAR(child.worldScaleY(), c.worldScaleY, 1e-5);
    EXPECT_EQ(child.a() * child.d() - child.b() * child.c() < 0, c.reflected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransformModeTest,
    ::testing::Values(ModeCase{"Normal", "normal", 2, 90, 2, 2, false},
                      ModeCase{"OnlyTranslation", "onlyTranslation", 2, 0, 1, 1, false},
                      ModeCase{"NoRotationOrReflection", "noRotationOrReflection", 2, 0, 2, 2, false},
                      ModeCase{"NoScale", "noScale", 2, 90, 1, 1, false},
                      ModeCase{"NoScaleOrReflection", "noScaleOrReflection", 2, 90, 1, 1, false},
                      ModeCase{"ReflectedNormal", "normal", -2, 180, 2, 2, true},
                      ModeCase{"ReflectedNoRotationOrReflection", "noRotationOrReflection", -2, 0, 2, 2,
                               false},
                      ModeCase{"ReflectedNoScale", "noScale", -2, 180, 1, 1, true},
                      ModeCase{"ReflectedNoScaleOrReflection", "noScaleOrReflection", -2, 180, 1, 1, false}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

TEST(SkeletonTest, SetupPoseRestoresBonesSlotsAndDrawOrder) {
    const std::unique_ptr<SkeletonData> data = read(R"({"bones": [{"name": "root", "x": 3}],
        "slots": [{"name": "a", "bone": "root", "attachment": "one", "color": "ff000080"}, {"name": "b", "bone": "root"}],
        "skins": {"default": {"a": {"one": {}, "two": {}}}}})");
    ASSERT_TRUE(data);
    Skeleton skeleton(*data);
    Slot& slot = skeleton.slots()[0];
    EXPECT_EQ(slot.attachment()->name(), "one");
    EXPECT_FLOAT_EQ(slot.color().a, 128 / 255.0f);
    skeleton.bones()[0].local().x = 50;
    slot.setAttachment(skeleton.attachment(0, "two"));
    slot.color() = Color{};
    skeleton.setDrawOrder({1, 0});
    skeleton.setToSetupPose();
    EXPECT_FLOAT_EQ(skeleton.bones()[0].local().x, 3);
    EXPECT_EQ(slot.attachment()->name(), "one");
    EXPECT_EQ(slot.color(), (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(skeleton.drawOrder(), (std::vector<size_t>{0, 1}));
    EXPECT_FALSE(skeleton.attachment(1, "one"));
    EXPECT_FALSE(skeleton.findBone("nope"));
}

// A region packed turned and with its whitespace stripped: 46 x 44 of a 50 x 60 image, 2 from the left
// and 14 from the bottom.
TEST(SkeletonTest, RegionAttachmentKeepsStrippedWhitespaceOut) {
    AtlasRegion region;
    region.width = 46;
    region.height = 44;
    region.originalWidth = 50;
    region.originalHeight = 60;
    region.offsetX = 2;
    region.offsetY = 14;
    region.degrees = 90;
    region.u = 0.5f;
    region.v = 0.25f;
    region.u2 = 0.75f;
    region.v2 = 0.5f;
    const RegionAttachment attachment("blood", &region, Color{}, RegionPlacement{5, 0, 0, 1, 1, 50, 60});
    const std::unique_ptr<SkeletonData> data =
        read(R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}]})");
    ASSERT_TRUE(data);
    const Skeleton skeleton(*data);
    std::vector<Vec2> corners;
    attachment.computeWorldVertices(skeleton.bones(), skeleton.slots()[0], corners);
    const std::vector<Vec2> expected = {{5 - 23, -16}, {5 - 23, 28}, {5 + 23, 28}, {5 + 23, -16}};
    EXPECT_EQ(corners, expected);
    // The image's bottom-left is the page rectangle's bottom-right when turned.
    const std::vector<Vec2> uvs = {{0.75f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.25f}, {0.75f, 0.25f}};
    EXPECT_EQ(attachment.uvs(), uvs);
}

}  // namespace
}  // namespace skeleton
