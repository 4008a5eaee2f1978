#include "skeleton/DeformTimeline.h"

#include <gtest/gtest.h>

#include "skeleton/AnimationState.h"
#include "skeleton/Attachment.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonJsonReader.h"

namespace skeleton {
namespace {

// "lower" at the origin and "upper" 20 up; "wide" is weighted: vertex 0 on lower, vertex 1 half on each,
// vertex 2 on upper. Its deform keys move vertex 1's shares (values 2 to 5 of its offsets) at the
// first key and keep the setup pose at the second. "plain" is unweighted on the quarter-turned "arm".
std::string skeletonJson(const std::string& version, const std::string& animations) {
    return R"({"skeleton": {"spine": ")" + version + R"("},
        "bones": [{"name": "root"}, {"name": "lower", "parent": "root"}, {"name": "upper", "parent": "root", "y": 20},
                  {"name": "arm", "parent": "root", "rotation": 90}],
        "slots": [{"name": "w", "bone": "root", "attachment": "wide"}, {"name": "p", "bone": "arm", "attachment": "plain"}],
        "skins": [{"name": "default", "attachments": {
            "w": {"wide": {"type": "mesh", "uvs": [0, 0, 1, 0, 1, 1], "triangles": [0, 1, 2],
                           "vertices": [1, 1, 0, 0, 1,  2, 1, 10, 0, 0.5, 2, 0, 0, 0.5,  1, 2, 0, 10, 1]},
                  "other": {"type": "mesh", "uvs": [0, 0, 1, 0, 1, 1], "triangles": [0, 1, 2],
                            "vertices": [1, 1, 0, 0, 1,  2, 1, 10, 0, 0.5, 2, 0, 0, 0.5,  1, 2, 0, 10, 1]}},
            "p": {"plain": {"type": "mesh", "uvs": [0, 0, 1, 0], "triangles": [], "vertices": [0, 0, 10, 0]},
                  "copy": {"type": "linkedmesh", "parent": "plain"},
                  "still": {"type": "linkedmesh", "parent": "plain", "deform": false, "timelines": false}}}}],
        "animations": )" +
           animations + "}";
}

// The same keys in the 3.x and the 4.x layout, in animation "a"; "b" keys nothing.
std::string animations3(const std::string& wideFrames, const std::string& plainFrames) {
    return R"({"a": {"deform": {"default": {"w": {"wide": )" + wideFrames + R"(}, "p": {"plain": )" +
           plainFrames + R"(}}}}, "b": {}})";
}
std::string animations4(const std::string& wideFrames, const std::string& plainFrames) {
    return R"({"a": {"attachments": {"default": {"w": {"wide": {"deform": )" + wideFrames +
           R"(}}, "p": {"plain": {"deform": )" + plainFrames + R"(}}}}}, "b": {}})";
}

constexpr const char* kWideFrames = R"([{"offset": 2, "vertices": [2, 4, 6, 8]}, {"time": 1}])";
constexpr const char* kPlainFrames = R"([{"vertices": [0, 0, 3, 1]}, {"time": 1}])";

struct Layout {
    const char* version;
    std::string (*animations)(const std::string&, const std::string&);
};

void PrintTo(const Layout& layout, std::ostream* out) {
    *out << layout.version;
}

class DeformTimelineTest : public ::testing::TestWithParam<Layout> {
protected:
    std::unique_ptr<SkeletonData> read(const std::string& wide, const std::string& plain, float scale = 1) {
        return SkeletonJsonReader(nullptr, scale)
            .readText(skeletonJson(GetParam().version, GetParam().animations(wide, plain)));
    }
    static std::vector<Vec2> vertices(Skeleton& skeleton, size_t slot, float time) {
        skeleton.setToSetupPose();
        skeleton.data().findAnimation("a")->apply(skeleton, time);
        skeleton.updateWorldTransform();
        std::vector<Vec2> out;
        const Slot& shown = skeleton.slots()[slot];
        shown.attachment()->computeWorldVertices(skeleton.bones(), shown, out);
        return out;
    }
    static void expectVertex(const std::vector<Vec2>& vertices, size_t index, Vec2 expected) {
        ASSERT_GT(vertices.size(), index);
        EXPECT_NEAR(vertices[index].x, expected.x, 1e-4) << "vertex " << index;
        EXPECT_NEAR(vertices[index].y, expected.y, 1e-4) << "vertex " << index;
    }
};

// Vertex 1 is half (10 + 2, 0 + 4) on lower and half (0 + 6, 0 + 8) + (0, 20) on upper: (9, 16) at the
// first key, (7, 13) half way, and its setup place (5, 10) at the second.
TEST_P(DeformTimelineTest, MovesEachBonesShareOfAWeightedVertex) {
    const std::unique_ptr<SkeletonData> data = read(kWideFrames, kPlainFrames);
    ASSERT_TRUE(data);
    Skeleton skeleton(*data);
    const std::vector<Vec2> first = vertices(skeleton, 0, 0);
    expectVertex(first, 0, {0, 0});
    expectVertex(first, 1, {9, 16});
    expectVertex(first, 2, {0, 30});
    expectVertex(vertices(skeleton, 0, 0.5f), 1, {7, 13});
    expectVertex(vertices(skeleton, 0, 1), 1, {5, 10});
}

// The offsets are in the bone's space: the arm's quarter turn takes (10 + 3, 0 + 1) to (-1, 13).
TEST_P(DeformTimelineTest, MovesAnUnweightedMeshInItsBonesSpaceAndScales) {
    const std::unique_ptr<SkeletonData> data = read(kWideFrames, kPlainFrames, 2);
    ASSERT_TRUE(data);
    Skeleton skeleton(*data);
    expectVertex(vertices(skeleton, 1, 0), 1, {-2, 26});
    expectVertex(vertices(skeleton, 1, 0.5f), 1, {-1, 23});
}

// A linked mesh follows its parent's keys unless the file says it does not; another attachment of the
// slot is left alone, and a key past the mesh's vertices is malformed.
TEST_P(DeformTimelineTest, KeysOnlyTheAttachmentTheSlotShows) {
    const std::unique_ptr<SkeletonData> data = read(kWideFrames, kPlainFrames);
    ASSERT_TRUE(data);
    Skeleton skeleton(*data);
    const struct {
        size_t slot;
        const char* attachment;
        Vec2 vertex1;
    } cases[] = {{1, "copy", {-1, 13}}, {1, "still", {0, 10}}, {0, "other", {5, 10}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attachment);
        skeleton.setToSetupPose();
        skeleton.slots()[c.slot].setAttachment(skeleton.attachment(c.slot, c.attachment));
        skeleton.data().findAnimation("a")->apply(skeleton, 0);
        skeleton.updateWorldTransform();
        std::vector<Vec2> out;
        skeleton.slots()[c.slot].attachment()->computeWorldVertices(skeleton.bones(),
                                                                    skeleton.slots()[c.slot], out);
        expectVertex(out, 1, c.vertex1);
    }
    EXPECT_FALSE(read(R"([{"offset": 9, "vertices": [1, 1]}])", kPlainFrames));
}

TEST_P(DeformTimelineTest, AReplacedAnimationLeavesTheSetupShape) {
    const std::unique_ptr<SkeletonData> data = read(kWideFrames, kPlainFrames);
    ASSERT_TRUE(data);
    Skeleton skeleton(*data);
    AnimationState state(data.get());
    state.setAnimation(0, "a", false);
    state.apply(skeleton);
    EXPECT_FALSE(skeleton.slots()[0].deform().empty());
    state.setAnimation(0, "b", false);
    state.apply(skeleton);
    EXPECT_TRUE(skeleton.slots()[0].deform().empty());
}

INSTANTIATE_TEST_SUITE_P(Layouts, DeformTimelineTest,
                         ::testing::Values(Layout{"3.8.99", animations3}, Layout{"4.1.20", animations4}),
                         [](const ::testing::TestParamInfo<Layout>& info) {
                             return info.param.version[0] == '3' ? std::string("Spine3")
                                                                 : std::string("Spine4");
                         });

// 4.x curves of deform keys give fractions of the way to the next key, not values: this one, linear,
// runs from the second key back to the first, half way at 1.5 s.
TEST(DeformCurveTest, FourXBezierHandlesAreFractionsOfTheSegment) {
    const std::string wide = R"([{"offset": 2, "vertices": [2, 4, 6, 8]},
        {"time": 1, "curve": [1.25, 0.25, 1.75, 0.75]}, {"time": 2, "offset": 2, "vertices": [2, 4, 6, 8]}])";
    const std::unique_ptr<SkeletonData> data =
        SkeletonJsonReader(nullptr).readText(skeletonJson("4.1.20", animations4(wide, kPlainFrames)));
    ASSERT_TRUE(data);
    Skeleton skeleton(*data);
    data->findAnimation("a")->apply(skeleton, 1.5f);
    skeleton.updateWorldTransform();
    std::vector<Vec2> out;
    skeleton.slots()[0].attachment()->computeWorldVertices(skeleton.bones(), skeleton.slots()[0], out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_NEAR(out[1].x, 7, 1e-3);
    EXPECT_NEAR(out[1].y, 13, 1e-3);
}

}  // namespace
}  // namespace skeleton
