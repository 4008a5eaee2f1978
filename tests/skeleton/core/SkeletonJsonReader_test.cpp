#include "skeleton/SkeletonJsonReader.h"

#include <gtest/gtest.h>

#include <cmath>

#include "TestSupport.h"
#include "skeleton/Atlas.h"
#include "skeleton/BoundingBoxAttachment.h"
#include "skeleton/MeshAttachment.h"
#include "skeleton/RegionAttachment.h"
#include "skeleton/Skeleton.h"

namespace skeleton {
namespace {

using test::kPsxDisk;
using test::kRay3k;

class SkeletonJsonReaderTest : public ::testing::Test {
protected:
    std::unique_ptr<SkeletonData> readText(const std::string& json, float scale = 1) {
        return SkeletonJsonReader(nullptr, scale).readText(json);
    }

    // Poses a fresh skeleton with the named animation at time.
    static void pose(Skeleton& skeleton, const std::string& animation, float time) {
        skeleton.setToSetupPose();
        skeleton.data().findAnimation(animation)->apply(skeleton, time);
        skeleton.updateWorldTransform();
    }

    static std::unique_ptr<Atlas> loadAtlas(const std::string& file) {
        test::PageNames pages;
        return Atlas::load(file, test::DiskFiles(), pages, nullptr);
    }

    test::LogLines m_log;
};

TEST_F(SkeletonJsonReaderTest, ReadsRay3kExport) {
    SKIP_WITHOUT_EXTERNAL(kRay3k);
    const std::unique_ptr<Atlas> atlas = loadAtlas(kRay3k + "textures.atlas");
    ASSERT_TRUE(atlas);
    const std::unique_ptr<SkeletonData> data =
        SkeletonJsonReader(atlas.get()).read(kRay3k + "ray3k.json", test::DiskFiles());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->version(), "3.8.99");
    ASSERT_EQ(data->bones().size(), 4u);
    EXPECT_EQ(data->bones()[1].parent, 0);
    EXPECT_FLOAT_EQ(data->bones()[1].length, 196.01f);
    ASSERT_EQ(data->slots().size(), 4u);
    EXPECT_EQ(data->slots()[0].color, (Color{0, 0, 0, 1}));
    EXPECT_EQ(data->slots()[1].attachmentName, "logo/ray3k-spot");
    ASSERT_TRUE(data->defaultSkin());
    EXPECT_EQ(data->defaultSkin()->size(), 3u);
    EXPECT_EQ(data->animationNames(), (std::vector<std::string>{"animation", "stand"}));
    EXPECT_FLOAT_EQ(data->findAnimation("animation")->duration(), 2.2333f);
    const Attachment* logo = data->defaultSkin()->attachment(3, "logo/ray3k-logo");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->region(), atlas->findRegion("logo/ray3k-logo"));
}

TEST_F(SkeletonJsonReaderTest, Ray3kLogoShearsOverTime) {
    SKIP_WITHOUT_EXTERNAL(kRay3k);
    const std::unique_ptr<SkeletonData> data =
        SkeletonJsonReader(nullptr).read(kRay3k + "ray3k.json", test::DiskFiles());
    ASSERT_TRUE(data);
    Skeleton skeleton(*data);
    Bone& logo = *skeleton.findBone("ray3k-logo");
    pose(skeleton, "animation", 0.1f);
    EXPECT_FLOAT_EQ(logo.local().shearX, 90);  // stepped
    pose(skeleton, "animation", 0.2833f);
    EXPECT_NEAR(logo.local().shearX, 45, 0.05);
    pose(skeleton, "animation", 1.7667f);
    EXPECT_FLOAT_EQ(logo.local().shearX, 0);
    EXPECT_NEAR(logo.local().scaleY, 0.5, 0.01);
    EXPECT_FLOAT_EQ(skeleton.findBone("ray3k-line")->local().scaleY, 0);
    // A shear of 90 lays the bone's x axis onto its y axis.
    pose(skeleton, "stand", 0);
    EXPECT_NEAR(logo.a(), 0, 1e-5);
    EXPECT_NEAR(logo.c(), 1, 1e-5);
    EXPECT_NEAR(logo.d(), 1, 1e-5);
}

TEST_F(SkeletonJsonReaderTest, ReadsLibgdxExportWithEveryRegion) {
    SKIP_WITHOUT_EXTERNAL(kRay3k);
    const std::unique_ptr<Atlas> atlas = loadAtlas(kRay3k + "textures.atlas");
    ASSERT_TRUE(atlas);
    const std::unique_ptr<SkeletonData> data =
        SkeletonJsonReader(atlas.get()).read(kRay3k + "libgdx.json", test::DiskFiles());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->bones().size(), 20u);
    EXPECT_EQ(data->slots().size(), 22u);
    EXPECT_EQ(data->defaultSkin()->size(), 71u);
    EXPECT_FLOAT_EQ(data->findAnimation("animation")->duration(), 10.7f);
    Skeleton skeleton(*data);
    std::vector<Vec2> vertices;
    for (float time = 0; time < 11; time += 0.25f) {
        pose(skeleton, "animation", time);
        for (const Slot& slot : skeleton.slots()) {
            if (!slot.attachment())
                continue;
            slot.attachment()->computeWorldVertices(skeleton.bones(), slot, vertices);
            for (const Vec2& vertex : vertices) {
                ASSERT_TRUE(std::isfinite(vertex.x) && std::isfinite(vertex.y))
                    << slot.data().name << " at " << time;
                EXPECT_NEAR(vertex.x, 512, 800) << slot.data().name;
                EXPECT_NEAR(vertex.y, 288, 600) << slot.data().name;
            }
        }
    }
}

TEST_F(SkeletonJsonReaderTest, ReadsPsxDisk41WithAbsoluteBezierAndDrawOrder) {
    SKIP_WITHOUT_EXTERNAL(kPsxDisk);
    const std::unique_ptr<Atlas> atlas = loadAtlas(kPsxDisk + "PSX Disk.atlas");
    ASSERT_TRUE(atlas);
    const std::unique_ptr<SkeletonData> data =
        SkeletonJsonReader(atlas.get()).read(kPsxDisk + "PSX Disk.json", test::DiskFiles());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->animationNames(), (std::vector<std::string>{"Disk Back", "Disk Front"}));
    EXPECT_EQ(data->defaultSkin()->attachment(1, "Disc Art")->region(),
              atlas->findRegion("Disc Art Music Jukebox"));
    Skeleton skeleton(*data);
    const Bone& disk = *skeleton.findBone("DiskBone");
    pose(skeleton, "Disk Back", 0.5f);
    EXPECT_NEAR(disk.rotation(), (49.17 - 41.32) / 2, 0.05);
    EXPECT_EQ(skeleton.drawOrder(), (std::vector<size_t>{1, 0, 2}));
    // 4.x keys -360 as one full turn, not as no turn at all.
    pose(skeleton, "Disk Front", 1);
    EXPECT_NEAR(skeleton.findBone("ArtBone")->rotation(), -180, 1e-3);
    EXPECT_EQ(skeleton.drawOrder(), (std::vector<size_t>{0, 1, 2}));
    EXPECT_NEAR(disk.worldScaleX(), 0.3379, 1e-5);
}

TEST_F(SkeletonJsonReaderTest, ScaleAppliesToLengthsPositionsAndTranslations) {
    const std::unique_ptr<SkeletonData> data = readText(R"({
        "bones": [{"name": "root", "x": 10, "y": -4, "length": 3, "scaleX": 2},
                  {"name": "arm", "parent": "root", "x": 5}],
        "slots": [{"name": "s", "bone": "arm", "attachment": "a"}],
        "skins": {"default": {"s": {"a": {"x": 1, "y": 2, "width": 4, "height": 6}}}},
        "animations": {"move": {"bones": {"arm": {"translate": [{"x": 1, "y": 2}], "scale": [{"x": 3}]}}}}
    })",
                                                        2);
    ASSERT_TRUE(data);
    EXPECT_FLOAT_EQ(data->bones()[0].setup.x, 20);
    EXPECT_FLOAT_EQ(data->bones()[0].setup.y, -8);
    EXPECT_FLOAT_EQ(data->bones()[0].length, 6);
    EXPECT_FLOAT_EQ(data->bones()[0].setup.scaleX, 2);
    Skeleton skeleton(*data);
    pose(skeleton, "move", 0);
    const Bone& arm = *skeleton.findBone("arm");
    EXPECT_FLOAT_EQ(arm.local().x, 12);
    EXPECT_FLOAT_EQ(arm.local().y, 4);
    EXPECT_FLOAT_EQ(arm.local().scaleX, 3);
    std::vector<Vec2> corners;
    skeleton.slots()[0].attachment()->computeWorldVertices(skeleton.bones(), skeleton.slots()[0], corners);
    ASSERT_EQ(corners.size(), 4u);
    // arm at root + 2 * 12 in x; the corner (2 - 12, 4 - 6) in arm space is scaled by 3 * 2 in x.
    EXPECT_FLOAT_EQ(corners[0].x, 20 + 24 + (2 - 4) * 6);
    EXPECT_FLOAT_EQ(corners[0].y, -8 + 4 + (4 - 6));
}

struct CurveCase {
    const char* name;
    const char* curve;  // the "curve" members of the first key
    const char* version;
    float time;
    float expected;
};

void PrintTo(const CurveCase& curve, std::ostream* out) {
    *out << curve.name;
}

class CurveTest : public SkeletonJsonReaderTest, public ::testing::WithParamInterface<CurveCase> {};

// Handles at a third and two thirds of the time make the curve's time linear, so the value is the
// cubic of the time fraction: these cases have exact answers.
TEST_P(CurveTest, ValueAtTime) {
    const CurveCase& c = GetParam();
    const std::string json = std::string(R"({"skeleton": {"spine": ")") + c.version +
                             R"("}, "bones": [{"name": "root"}], "animations": {"a": {"bones": {"root": {
        "translate": [{"time": 0, "x": 0, )" +
                             c.curve + R"(}, {"time": 2, "x": 100}]}}}}})";
    const std::unique_ptr<SkeletonData> data = readText(json);
    ASSERT_TRUE(data);
    Skeleton skeleton(*data);
    pose(skeleton, "a", c.time);
    EXPECT_NEAR(skeleton.bones()[0].local().x, c.expected, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CurveTest,
    ::testing::Values(
        CurveCase{"Linear", R"("y": 0)", "3.8.99", 0.5f, 25},
        CurveCase{"Stepped", R"("curve": "stepped")", "3.8.99", 1.99f, 0},
        CurveCase{"SteppedReachesNextKey", R"("curve": "stepped")", "3.8.99", 2, 100},
        CurveCase{"Number38", R"("curve": 0.3333333, "c3": 0.6666667, "c4": 0)", "3.8.99", 1, 12.5},
        CurveCase{"Array37", R"("curve": [0.3333333, 0, 0.6666667, 0])", "3.7.94", 1, 12.5},
        CurveCase{"EaseInOutMiddle", R"("curve": [0.25, 0, 0.75, 1])", "3.6.53", 1, 50},
        CurveCase{"Absolute41", R"("curve": [0.6666667, 0, 1.3333333, 0, 0, 0, 1, 0])", "4.1.00", 1, 12.5},
        CurveCase{"AbsoluteOvershoot41", R"("curve": [0.6666667, 150, 1.3333333, 150, 0, 0, 1, 0])", "4.1.00",
                  1, 125},
        CurveCase{"AfterLastKey", R"("y": 0)", "3.8.99", 5, 100}),
    [](const ::testing::TestParamInfo<CurveCase>& info) { return std::string(info.param.name); });

TEST_F(SkeletonJsonReaderTest, Rotation3xTakesTheShorterWay) {
    const std::unique_ptr<SkeletonData> data = readText(R"({"skeleton": {"spine": "3.8.99"},
        "bones": [{"name": "root", "rotation": 10}],
        "animations": {"a": {"bones": {"root": {"rotate": [{"angle": 170}, {"time": 1, "angle": -170}]}}}}})");
    ASSERT_TRUE(data);
    Skeleton skeleton(*data);
    pose(skeleton, "a", 0.5f);
    EXPECT_NEAR(std::remainder(skeleton.bones()[0].rotation() - 10, 360.0f), 180, 1e-3);
    pose(skeleton, "a", 0.25f);
    EXPECT_NEAR(skeleton.bones()[0].rotation(), 10 + 175, 1e-3);
}

TEST_F(SkeletonJsonReaderTest, ReadsSkinsInBothFormsWithMeshes) {
    const char* attachments = R"({"s": {
        "plain": {"type": "mesh", "uvs": [0, 0, 1, 0, 1, 1], "triangles": [0, 1, 2], "vertices": [0, 0, 10, 0, 10, 10],
                  "hull": 3},
        "weighted": {"type": "mesh", "uvs": [0, 0, 1, 1], "triangles": [0, 1, 0],
                     "vertices": [1, 0, 5, 0, 1, 2, 0, 0, 0, 0.5, 1, 0, 4, 0.5]},
        "linked": {"type": "linkedmesh", "parent": "plain", "width": 8},
        "box": {"type": "boundingbox", "vertexCount": 1, "vertices": [0, 0]}}})";
    const std::string bones = R"("bones": [{"name": "root"}, {"name": "up", "parent": "root", "y": 10}],
                                 "slots": [{"name": "s", "bone": "root", "attachment": "plain"}])";
    const std::unique_ptr<SkeletonData> objectForm =
        readText("{" + bones + R"(, "skins": {"default": )" + attachments + "}}");
    const std::unique_ptr<SkeletonData> arrayForm =
        readText("{" + bones + R"(, "skins": [{"name": "default", "attachments": )" + attachments + "}]}");
    for (const SkeletonData* data : {objectForm.get(), arrayForm.get()}) {
        ASSERT_TRUE(data);
        const Skin& skin = *data->defaultSkin();
        EXPECT_EQ(skin.size(), 4u);
        EXPECT_TRUE(dynamic_cast<const BoundingBoxAttachment*>(skin.attachment(0, "box")));
        const auto* linked = dynamic_cast<const MeshAttachment*>(skin.attachment(0, "linked"));
        ASSERT_TRUE(linked);
        EXPECT_EQ(linked->geometry().positions.size(), 3u);
        EXPECT_FLOAT_EQ(linked->geometry().width, 8);
        Skeleton skeleton(*data);
        std::vector<Vec2> vertices;
        skin.attachment(0, "weighted")->computeWorldVertices(skeleton.bones(), skeleton.slots()[0], vertices);
        ASSERT_EQ(vertices.size(), 2u);
        EXPECT_FLOAT_EQ(vertices[0].x, 5);
        EXPECT_NEAR(vertices[1].x, 0, 1e-5);
        EXPECT_FLOAT_EQ(vertices[1].y, (10 + 4) / 2.0f);
    }
}

struct MalformedSkeletonCase {
    const char* name;
    const char* json;
};

void PrintTo(const MalformedSkeletonCase& malformed, std::ostream* out) {
    *out << malformed.name;
}

class MalformedSkeletonTest : public SkeletonJsonReaderTest,
                              public ::testing::WithParamInterface<MalformedSkeletonCase> {};

TEST_P(MalformedSkeletonTest, GivesNoDataAndLogsTheError) {
    test::TempFolder folder;
    EXPECT_FALSE(SkeletonJsonReader(nullptr, 1, &m_log)
                     .read(folder.write("broken.json", GetParam().json), test::DiskFiles()));
    EXPECT_EQ(m_log.lines(), std::vector<std::string>{"Error reading skeleton data file."});
}

#define BONES R"("bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}])"

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedSkeletonTest,
    ::testing::Values(
        MalformedSkeletonCase{"Empty", ""},
        MalformedSkeletonCase{"Truncated", R"({"bones": [{"name": "root", "x)"},
        MalformedSkeletonCase{"RootIsArray", "[1, 2]"},
        MalformedSkeletonCase{"BonesNotArray", R"({"bones": {}})"},
        MalformedSkeletonCase{"StringForNumber", R"({"bones": [{"name": "root", "x": "1"}]})"},
        MalformedSkeletonCase{"BoneWithoutName", R"({"bones": [{"x": 1}]})"},
        MalformedSkeletonCase{"MissingParent", R"({"bones": [{"name": "a", "parent": "b"}]})"},
        MalformedSkeletonCase{"UnknownTransform", R"({"bones": [{"name": "a", "transform": "sideways"}]})"},
        MalformedSkeletonCase{"SlotOnMissingBone", R"({"bones": [], "slots": [{"name": "s", "bone": "x"}]})"},
        MalformedSkeletonCase{
            "BadColour",
            R"({"bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "r", "color": "red"}]})"},
        MalformedSkeletonCase{
            "SignedColour",
            R"({"bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "r", "color": "-1ffffff"}]})"},
        MalformedSkeletonCase{"SkinOfMissingSlot", "{" BONES R"(, "skins": {"default": {"t": {"a": {}}}}})"},
        MalformedSkeletonCase{"TriangleOutOfRange",
                              "{" BONES R"(, "skins": {"default": {"s": {"m": {"type": "mesh",
            "uvs": [0, 0], "triangles": [0, 0, 1], "vertices": [0, 0]}}}}})"},
        MalformedSkeletonCase{"WeightedBoneOutOfRange",
                              "{" BONES R"(, "skins": {"default": {"s": {"m": {"type": "mesh",
            "uvs": [0, 0], "triangles": [], "vertices": [1, 7, 0, 0, 1]}}}}})"},
        MalformedSkeletonCase{"WeightedCutShort",
                              "{" BONES R"(, "skins": {"default": {"s": {"m": {"type": "mesh",
            "uvs": [0, 0, 1, 1], "triangles": [], "vertices": [1, 0, 0, 0, 1, 1]}}}}})"},
        MalformedSkeletonCase{"LinkedMeshOrphan",
                              "{" BONES R"(, "skins": {"default": {"s": {"m": {"type": "linkedmesh",
            "parent": "none"}}}}})"},
        MalformedSkeletonCase{"AnimatesMissingBone",
                              "{" BONES R"(, "animations": {"a": {"bones": {"x": {"rotate": [{}]}}}}})"},
        MalformedSkeletonCase{"FramesNotArray",
                              "{" BONES R"(, "animations": {"a": {"bones": {"root": {"rotate": 3}}}}})"},
        MalformedSkeletonCase{"FramesOutOfOrder",
                              "{" BONES R"(, "animations": {"a": {"bones": {"root": {"rotate": [
            {"time": 1}, {"time": 0}]}}}}})"},
        MalformedSkeletonCase{"ShortCurve", "{" BONES R"(, "animations": {"a": {"bones": {"root": {"rotate": [
            {"curve": [0.5]}, {"time": 1}]}}}}})"},
        MalformedSkeletonCase{"DrawOrderOutOfRange", "{" BONES R"(, "animations": {"a": {"drawOrder": [
            {"offsets": [{"slot": "s", "offset": 1}]}]}}})"},
        MalformedSkeletonCase{"AnimationNotObject", "{" BONES R"(, "animations": {"a": []}})"},
        MalformedSkeletonCase{"IkOfThreeBones",
                              "{" BONES R"(, "ik": [{"name": "k", "bones": ["root", "root", "root"],
            "target": "root"}]})"},
        MalformedSkeletonCase{"IkOfBonesApart",
                              R"({"bones": [{"name": "root"}, {"name": "a", "parent": "root"}, {"name": "b",
            "parent": "root"}], "ik": [{"name": "k", "bones": ["a", "b"], "target": "root"}]})"},
        MalformedSkeletonCase{"IkWithoutTarget", "{" BONES R"(, "ik": [{"name": "k", "bones": ["root"]}]})"},
        MalformedSkeletonCase{"TransformWithoutBones",
                              "{" BONES R"(, "transform": [{"name": "t", "target": "root"}]})"},
        MalformedSkeletonCase{"PathOfMissingSlot", "{" BONES R"(, "path": [{"name": "p", "bones": ["root"],
            "target": "nowhere"}]})"},
        MalformedSkeletonCase{"UnknownSpacingMode", "{" BONES R"(, "path": [{"name": "p", "bones": ["root"],
            "target": "s", "spacingMode": "roomy"}]})"},
        MalformedSkeletonCase{"AnimatesMissingConstraint",
                              "{" BONES R"(, "animations": {"a": {"transform": {"t": [{}]}}}})"}),
    [](const ::testing::TestParamInfo<MalformedSkeletonCase>& info) { return std::string(info.param.name); });

#undef BONES

TEST_F(SkeletonJsonReaderTest, MissingFileGivesNoData) {
    EXPECT_FALSE(SkeletonJsonReader(nullptr).read(kRay3k + "no-such.json", test::DiskFiles()));
}

TEST_F(SkeletonJsonReaderTest, SkipsUnknownFieldsAndTimelines) {
    const std::unique_ptr<SkeletonData> data = readText(R"({"future": {"x": [1]},
        "bones": [{"name": "root", "colour": 3, "physics": true}],
        "physics": [{"name": "k", "bone": "root"}],
        "animations": {"a": {"bones": {"root": {"wobble": [{"time": 3}]}}, "physics": {"k": {"inertia": [{"time": 4}]}}}}})");
    ASSERT_TRUE(data);
    EXPECT_FLOAT_EQ(data->findAnimation("a")->duration(), 4);
    EXPECT_TRUE(data->findAnimation("a")->timelines().empty());
}

// Nesting far deeper than any export must not exhaust the stack, cut short or complete.
TEST_F(SkeletonJsonReaderTest, DeepNestingGivesNoDataInsteadOfOverflowingTheStack) {
    const size_t depth = 1000000;
    const std::string open(depth, '[');
    EXPECT_FALSE(readText(open));
    EXPECT_FALSE(readText(R"({"animations": {"a": {"events": )" + open + std::string(depth, ']') + "}}}"));
}

// Triangles index vertices in 16 bits: a mesh's vertex beyond them is out of reach, not another vertex.
TEST_F(SkeletonJsonReaderTest, TriangleBeyondSixteenBitIndicesGivesNoData) {
    std::string zeros = "0";
    for (int i = 1; i < 2 * 65537; ++i)
        zeros += ",0";
    EXPECT_FALSE(readText(R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
        "skins": {"default": {"s": {"m": {"type": "mesh", "uvs": [)" +
                          zeros + R"(], "triangles": [0, 1, 65536], "vertices": [)" + zeros + "]}}}}}"));
}

}  // namespace
}  // namespace skeleton
