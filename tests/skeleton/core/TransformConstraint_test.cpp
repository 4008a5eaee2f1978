#include "skeleton/TransformConstraint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "TestSupport.h"

namespace skeleton {
namespace {

using test::poseAt;
using test::readSkeleton;

float angleOf(float x, float y) {
    return static_cast<float>(std::atan2(y, x) * 180 / std::acos(-1.0));
}

// How far the bone's y axis stands from square to its x axis.
float worldShear(const Bone& bone) {
    return std::remainder(angleOf(bone.b(), bone.d()) - angleOf(bone.a(), bone.c()) - 90, 360.0f);
}

// The follower sits 50 along a holder turned 90, turned 10 more: at (0, 50), 100 in the world. The
// target is at (0, 100), turned 30, scaled 2 along its length and sheared 20.
std::string followerAndTarget(const std::string& constraint, const std::string& animations = "") {
    return R"({"bones": [{"name": "root"}, {"name": "holder", "parent": "root", "rotation": 90},
        {"name": "follower", "parent": "holder", "x": 50, "rotation": 10},
        {"name": "target", "parent": "root", "y": 100, "rotation": 30, "scaleX": 2, "shearY": 20}],
        "transform": [{"name": "follow", "bones": ["follower"], "target": "target")" +
           constraint + "}]" + animations + "}";
}

struct ModeCase {
    const char* name;
    const char* constraint;  // fields of the constraint
    float rotation;
    Vec2 position;
    float scaleX;
    float scaleY;
    float shear;
};

void PrintTo(const ModeCase& c, std::ostream* out) {
    *out << c.name;
}

class TransformConstraintTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(TransformConstraintTest, FollowerTakesWhatItsModeGives) {
    const ModeCase& c = GetParam();
    const std::unique_ptr<SkeletonData> data = readSkeleton(followerAndTarget(c.constraint));
    ASSERT_TRUE(data);
    Skeleton skeleton(*data);
    poseAt(skeleton);
    const Bone& follower = *skeleton.findBone("follower");
    EXPECT_NEAR(std::remainder(follower.worldRotation() - c.rotation, 360.0f), 0, 1e-3);
    EXPECT_NEAR(follower.worldX(), c.position.x, 1e-3);
    EXPECT_NEAR(follower.worldY(), c.position.y, 1e-3);
    EXPECT_NEAR(follower.worldScaleX(), c.scaleX, 1e-5);
    EXPECT_NEAR(follower.worldScaleY(), c.scaleY, 1e-5);
    EXPECT_NEAR(worldShear(follower), c.shear, 1e-3);
}

// Local: the follower takes (or adds) the target's pose relative to its parent, and the holder turns it.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransformConstraintTest,
    ::testing::Values(ModeCase{"World", "", 30, {0, 100}, 2, 1, 20},
                      ModeCase{"WorldOffsets",
                               R"(, "rotation": 15, "x": 10, "scaleX": 0.5)",
                               45,
                               {10 * std::sqrt(3.0f), 110},
                               2.5f,
                               1,
                               20},
                      ModeCase{"WorldHalfMix",
                               R"(, "mixRotate": 0.5, "mixX": 0.5, "mixScaleX": 0.5, "mixShearY": 0.5)",
                               65,
                               {0, 75},
                               1.5f,
                               1,
                               10},
                      ModeCase{"WorldHalfMixOlderKeys",
                               R"(, "rotateMix": 0.5, "translateMix": 0.5, "scaleMix": 0.5, "shearMix": 0.5)",
                               65,
                               {0, 75},
                               1.5f,
                               1,
                               10},
                      ModeCase{"WorldRelative", R"(, "relative": true)", 130, {0, 150}, 2, 1, 20},
                      ModeCase{"Local", R"(, "local": true)", 120, {-100, 0}, 2, 1, 20},
                      ModeCase{
                          "LocalRelative", R"(, "local": true, "relative": true)", 130, {-100, 50}, 2, 1, 20},
                      ModeCase{"NoMix",
                               R"(, "mixRotate": 0, "mixX": 0, "mixScaleX": 0, "mixShearY": 0)",
                               100,
                               {0, 50},
                               1,
                               1,
                               0}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

struct OrderCase {
    const char* name;
    int moveOrder;  // the constraint that takes the follower to (100, 0)
    int turnOrder;  // the one that turns its parent by 90
    Vec2 position;
};

void PrintTo(const OrderCase& c, std::ostream* out) {
    *out << c.name;
}

class ConstraintOrderTest : public ::testing::TestWithParam<OrderCase> {};

// Turning the parent works the follower out again from its own pose, so a move made before is lost.
TEST_P(ConstraintOrderTest, AppliesInTheFilesOrder) {
    const OrderCase& c = GetParam();
    const std::unique_ptr<SkeletonData> data = readSkeleton(
        R"({"bones": [{"name": "root"}, {"name": "parent", "parent": "root"},
        {"name": "follower", "parent": "parent", "x": 10},
        {"name": "spot", "parent": "root", "x": 100}, {"name": "turned", "parent": "root", "rotation": 90}],
        "transform": [{"name": "move", "order": )" +
        std::to_string(c.moveOrder) + R"(, "bones": ["follower"], "target": "spot", "mixRotate": 0},
        {"name": "turn", "order": )" +
        std::to_string(c.turnOrder) + R"(, "bones": ["parent"], "target": "turned", "mixX": 0}]})");
    ASSERT_TRUE(data);
    Skeleton skeleton(*data);
    poseAt(skeleton);
    EXPECT_NEAR(skeleton.findBone("follower")->worldX(), c.position.x, 1e-4);
    EXPECT_NEAR(skeleton.findBone("follower")->worldY(), c.position.y, 1e-4);
    EXPECT_NEAR(skeleton.findBone("parent")->worldRotation(), 90, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConstraintOrderTest,
                         ::testing::Values(OrderCase{"MoveThenTurn", 0, 1, {0, 10}},
                                           OrderCase{"TurnThenMove", 1, 0, {100, 0}},
                                           OrderCase{"FileOrderBreaksTies", 0, 0, {0, 10}}),
                         [](const ::testing::TestParamInfo<OrderCase>& info) {
                             return std::string(info.param.name);
                         });

struct TimelineCase {
    const char* name;
    const char* frames;
};

void PrintTo(const TimelineCase& c, std::ostream* out) {
    *out << c.name;
}

class TransformTimelineTest : public ::testing::TestWithParam<TimelineCase> {};

// Halfway from no mix to full mix; the y mix follows the x mix, the scale mixes stay at 1.
TEST_P(TransformTimelineTest, KeysTheMixes) {
    const std::unique_ptr<SkeletonData> data = readSkeleton(followerAndTarget(
        "", std::string(R"(, "animations": {"a": {"transform": {"follow": )") + GetParam().frames + "}}}"));
    ASSERT_TRUE(data);
    Skeleton skeleton(*data);
    poseAt(skeleton, 0.5f);
    const TransformMix& mix = skeleton.constraints().transform()[0].mix();
    EXPECT_FLOAT_EQ(mix.rotate, 0.5f);
    EXPECT_FLOAT_EQ(mix.x, 0.5f);
    EXPECT_FLOAT_EQ(mix.y, 0.5f);
    EXPECT_FLOAT_EQ(mix.scaleX, 1);
    EXPECT_FLOAT_EQ(mix.scaleY, 1);
    EXPECT_FLOAT_EQ(mix.shearY, 1);
    EXPECT_NEAR(skeleton.findBone("follower")->worldRotation(), 65, 1e-3);
    EXPECT_NEAR(skeleton.findBone("follower")->worldY(), 75, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransformTimelineTest,
    ::testing::Values(TimelineCase{"Keys4", R"([{"mixRotate": 0, "mixX": 0}, {"time": 1}])"},
                      TimelineCase{"Keys3", R"([{"rotateMix": 0, "translateMix": 0}, {"time": 1}])"}),
    [](const ::testing::TestParamInfo<TimelineCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace skeleton
