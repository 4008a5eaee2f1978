#include "skeleton/SequenceAttachment.h"

#include <gtest/gtest.h>

#include "skeleton/AnimationState.h"
#include "skeleton/Atlas.h"
#include "skeleton/AtlasRegion.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonJsonReader.h"

namespace skeleton {
namespace {

constexpr const char* kAtlas =
    "page.png\nsize: 8, 2\n"
    "flame1\n  bounds: 0, 0, 2, 2\nflame2\n  bounds: 2, 0, 2, 2\nflame3\n  bounds: 4, 0, 2, 2\n"
    "spark00\n  bounds: 6, 0, 1, 1\nspark01\n  bounds: 7, 0, 1, 1\n";

// "fire" shows a three-frame region sequence, "glint" a two-frame mesh sequence numbered from 0 with two
// digits, showing its second frame in the setup pose. Animation "a" keys fire with fireKey and glint with
// a loop of a quarter of a second a frame.
std::string skeletonJson(const std::string& fireKey) {
    return R"({"skeleton": {"spine": "4.1.20"}, "bones": [{"name": "root"}],
        "slots": [{"name": "fire", "bone": "root", "attachment": "flame"},
                  {"name": "glint", "bone": "root", "attachment": "glint"}],
        "skins": [{"name": "default", "attachments": {
            "fire": {"flame": {"width": 2, "height": 2, "sequence": {"count": 3}}, "other": {"path": "flame1"}},
            "glint": {"glint": {"type": "mesh", "path": "spark", "uvs": [0, 0, 1, 0, 1, 1], "triangles": [0, 1, 2],
                                "vertices": [0, 0, 1, 0, 1, 1], "sequence": {"count": 2, "start": 0, "digits": 2, "setup": 1}}}}}],
        "animations": {"a": {"attachments": {"default": {
            "fire": {"flame": {"sequence": [)" +
           fireKey + R"(]}},
            "glint": {"glint": {"sequence": [{"mode": "loop", "delay": 0.25}]}}}}}}})";
}

class SequenceAttachmentTest : public ::testing::Test {
protected:
    std::unique_ptr<SkeletonData> read(const std::string& fireKey) {
        return SkeletonJsonReader(m_atlas.get()).readText(skeletonJson(fireKey));
    }
    static std::string shown(const Skeleton& skeleton, size_t slot) {
        const Slot& s = skeleton.slots()[slot];
        return s.attachment()->shownBy(s).region()->name;
    }
    static void pose(Skeleton& skeleton, float time) {
        skeleton.data().findAnimation("a")->apply(skeleton, time);
    }

    std::unique_ptr<Atlas> m_atlas = Atlas::parse(kAtlas, "");
};

TEST_F(SequenceAttachmentTest, FramesAreTheRegionsNumberedAfterThePath) {
    const std::unique_ptr<SkeletonData> data = read(R"({"time": 0.25})");
    ASSERT_TRUE(data);
    const Skeleton skeleton(*data);
    const auto* flame = dynamic_cast<const SequenceAttachment*>(skeleton.slots()[0].attachment());
    ASSERT_TRUE(flame);
    ASSERT_EQ(flame->frameCount(), 3u);
    EXPECT_EQ(flame->frame(2).region(), m_atlas->findRegion("flame3"));
    EXPECT_EQ(shown(skeleton, 0), "flame1");
    EXPECT_EQ(shown(skeleton, 1), "spark01");
    // A frame missing from the atlas drops the attachment, as a missing region does.
    const std::unique_ptr<Atlas> short_ =
        Atlas::parse("page.png\nsize: 8, 2\nflame1\n  bounds: 0, 0, 2, 2\n", "");
    const std::unique_ptr<SkeletonData> dropped =
        SkeletonJsonReader(short_.get()).readText(skeletonJson(R"({})"));
    ASSERT_TRUE(dropped);
    EXPECT_FALSE(Skeleton(*dropped).slots()[0].attachment());
}

// The mesh's frames map the same triangles onto their own regions; played, the glint loops over its two.
TEST_F(SequenceAttachmentTest, ATwoFrameMeshSequenceLoops) {
    const std::unique_ptr<SkeletonData> data = read(R"({"time": 2})");
    ASSERT_TRUE(data);
    Skeleton skeleton(*data);
    AnimationState state(data.get());
    ASSERT_TRUE(state.setAnimation(0, "a", true));
    const float expectedLeft[] = {6 / 8.0f, 7 / 8.0f, 6 / 8.0f, 7 / 8.0f};
    for (const float left : expectedLeft) {
        state.apply(skeleton);
        const Slot& glint = skeleton.slots()[1];
        EXPECT_FLOAT_EQ(glint.attachment()->shownBy(glint).uvs()[0].x, left);
        state.update(0.25f);
    }
}

struct ModeCase {
    const char* mode;
    int index;
    std::vector<int> frames;  // at 0.25, 0.75, 1.25, 1.75 and 2.25 s
};

TEST_F(SequenceAttachmentTest, EachModePlaysTheFramesItsWay) {
    const std::vector<ModeCase> cases = {
        {"hold", 1, {1, 1, 1, 1, 1}},        {"once", 0, {0, 1, 2, 2, 2}},
        {"loop", 0, {0, 1, 2, 0, 1}},        {"loop", 2, {2, 0, 1, 2, 0}},
        {"pingpong", 0, {0, 1, 2, 1, 0}},    {"onceReverse", 0, {2, 1, 0, 0, 0}},
        {"loopReverse", 0, {2, 1, 0, 2, 1}}, {"pingpongReverse", 0, {2, 1, 0, 1, 2}},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " from " + std::to_string(c.index));
        const std::unique_ptr<SkeletonData> data =
            read(R"({"time": 0.25, "mode": ")" + std::string(c.mode) + R"(", "index": )" +
                 std::to_string(c.index) + R"(, "delay": 0.5})");
        ASSERT_TRUE(data);
        Skeleton skeleton(*data);
        for (size_t i = 0; i < c.frames.size(); ++i) {
            pose(skeleton, 0.25f + 0.5f * static_cast<float>(i));
            EXPECT_EQ(shown(skeleton, 0), "flame" + std::to_string(c.frames[i] + 1)) << "at step " << i;
        }
    }
}

TEST_F(SequenceAttachmentTest, BeforeItsKeyOrOnAnotherAttachmentTheSetupFrameShows) {
    const std::unique_ptr<SkeletonData> data = read(R"({"time": 0.25, "index": 2})");
    ASSERT_TRUE(data);
    Skeleton skeleton(*data);
    pose(skeleton, 0.5f);
    EXPECT_EQ(shown(skeleton, 0), "flame3");
    pose(skeleton, 0);
    EXPECT_EQ(shown(skeleton, 0), "flame1");
    pose(skeleton, 0.5f);
    skeleton.slots()[0].setAttachment(skeleton.attachment(0, "other"));
    skeleton.slots()[0].setAttachment(skeleton.attachment(0, "flame"));
    EXPECT_EQ(shown(skeleton, 0), "flame1");
    EXPECT_FALSE(read(R"({"mode": "sideways"})"));
}

}  // namespace
}  // namespace skeleton
