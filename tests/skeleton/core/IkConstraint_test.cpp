#include "skeleton/IkConstraint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "TestSupport.h"
#include "skeleton/AnimationState.h"

namespace skeleton {
namespace {

using test::poseAt;
using test::readSkeleton;

std::string number(float value) {
    return std::to_string(value);
}

float degrees(double radians) {
    return static_cast<float>(radians * 180 / std::acos(-1.0));
}

Vec2 polar(float length, float angle) {
    const double radians = angle * std::acos(-1.0) / 180;
    return {length * static_cast<float>(std::cos(radians)), length * static_cast<float>(std::sin(radians))};
}

void expectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// An arm of two 100-long bones from the origin, posed bent (30, then 20 more), reaching for a target.
std::string arm(Vec2 target, const std::string& ik, const std::string& rest = "") {
    return R"({"bones": [{"name": "root"},
        {"name": "upper", "parent": "root", "length": 100, "rotation": 30},
        {"name": "lower", "parent": "upper", "x": 100, "length": 100, "rotation": 20},
        {"name": "hand", "parent": "lower", "x": 100},
        {"name": "target", "parent": "root", "x": )" +
           number(target.x) + R"(, "y": )" + number(target.y) + R"(}],
        "ik": [{"name": "reach", "bones": ["upper", "lower"], "target": "target")" +
           ik + "}]" + rest + "}";
}

struct TwoBoneCase {
    const char* name;
    Vec2 target;
    const char* ik;  // fields of the constraint
    float upperRotation;
    float lowerRotation;
    Vec2 tip;
    float upperScaleX;
};

void PrintTo(const TwoBoneCase& c, std::ostream* out) {
    *out << c.name;
}

class TwoBoneIkTest : public ::testing::TestWithParam<TwoBoneCase> {};

// The tip is the lower bone's end, where the hand bone sits: its descendants follow the constraint.
TEST_P(TwoBoneIkTest, TipReachesAsTheFormatSays) {
    const TwoBoneCase& c = GetParam();
    const std::unique_ptr<SkeletonData> data = readSkeleton(arm(c.target, c.ik));
    ASSERT_TRUE(data);
    Skeleton skeleton(*data);
    poseAt(skeleton);
    const Bone& upper = *skeleton.findBone("upper");
    const Bone& lower = *skeleton.findBone("lower");
    EXPECT_NEAR(std::remainder(upper.applied().rotation - c.upperRotation, 360.0f), 0, 1e-3);
    EXPECT_NEAR(std::remainder(lower.applied().rotation - c.lowerRotation, 360.0f), 0, 1e-3);
    EXPECT_NEAR(upper.applied().scaleX, c.upperScaleX, 1e-5);
    expectNear(lower.localToWorld({100, 0}), c.tip);
    expectNear(skeleton.findBone("hand")->worldPosition(), c.tip);
    // What the animations pose is left alone.
    EXPECT_FLOAT_EQ(upper.local().rotation, 30);
    EXPECT_FLOAT_EQ(upper.rotation(), 30);
}

// (100, 100) from bones of 100 and 100: the elbow at (100, 0) bending counter-clockwise, at (0, 100)
// the other way. Softness 20 at full reach: the bones reach for 180 + 20 - 20 * 20 / (4 * 20) = 195.
INSTANTIATE_TEST_SUITE_P(
    Cases, TwoBoneIkTest,
    ::testing::Values(
        TwoBoneCase{"BendsPositive", {100, 100}, "", 0, 90, {100, 100}, 1},
        TwoBoneCase{"BendsNegative", {100, 100}, R"(, "bendPositive": false)", 90, -90, {100, 100}, 1},
        TwoBoneCase{"HalfMix", {100, 100}, R"(, "mix": 0.5)", 15, 55, polar(100, 15) + polar(100, 70), 1},
        TwoBoneCase{"NoMix", {100, 100}, R"(, "mix": 0)", 30, 20, polar(100, 30) + polar(100, 50), 1},
        TwoBoneCase{"OutOfReachStraightens", {300, 0}, "", 0, 0, {200, 0}, 1},
        TwoBoneCase{"StretchReaches", {300, 0}, R"(, "stretch": true)", 0, 0, {300, 0}, 1.5f},
        TwoBoneCase{"SoftnessSlowsNearFullReach",
                    {200, 0},
                    R"(, "softness": 20)",
                    -degrees(std::acos(0.975)),
                    2 * degrees(std::acos(0.975)),
                    {195, 0},
                    1},
        TwoBoneCase{"SoftnessStraightensFarOut", {300, 0}, R"(, "softness": 20)", 0, 0, {200, 0}, 1}),
    [](const ::testing::TestParamInfo<TwoBoneCase>& info) { return std::string(info.param.name); });

struct OneBoneCase {
    const char* name;
    Vec2 target;
    const char* ik;
    float rotation;
    float scaleX;
    float scaleY;
};

void PrintTo(const OneBoneCase& c, std::ostream* out) {
    *out << c.name;
}

class OneBoneIkTest : public ::testing::TestWithParam<OneBoneCase> {};

// A 50-long bone from the origin.
TEST_P(OneBoneIkTest, TurnsAndScalesAsTheFormatSays) {
    const OneBoneCase& c = GetParam();
    const std::unique_ptr<SkeletonData> data = readSkeleton(R"({"bones": [{"name": "root"},
        {"name": "arm", "parent": "root", "length": 50, "rotation": 10},
        {"name": "target", "parent": "root", "x": )" + number(c.target.x) +
                                                            R"(, "y": )" + number(c.target.y) + R"(}],
        "ik": [{"name": "point", "bones": ["arm"], "target": "target")" +
                                                            c.ik + "}]}");
    ASSERT_TRUE(data);
    Skeleton skeleton(*data);
    poseAt(skeleton);
    const Bone& bone = *skeleton.findBone("arm");
    EXPECT_NEAR(bone.worldRotation(), c.rotation, 1e-3);
    EXPECT_NEAR(bone.worldScaleX(), c.scaleX, 1e-5);
    EXPECT_NEAR(bone.worldScaleY(), c.scaleY, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OneBoneIkTest,
    ::testing::Values(OneBoneCase{"PointsAtTarget", {0, 100}, "", 90, 1, 1},
                      OneBoneCase{"HalfMix", {0, 100}, R"(, "mix": 0.5)", 50, 1, 1},
                      OneBoneCase{"Compresses", {0, 25}, R"(, "compress": true)", 90, 0.5f, 1},
                      OneBoneCase{"CloseWithoutCompress", {0, 25}, R"(, "stretch": true)", 90, 1, 1},
                      OneBoneCase{"Stretches", {0, 100}, R"(, "stretch": true)", 90, 2, 1},
                      OneBoneCase{
                          "StretchesUniformly", {0, 100}, R"(, "stretch": true, "uniform": true)", 90, 2, 2},
                      OneBoneCase{"HalfStretch", {0, 100}, R"(, "stretch": true, "mix": 0.5)", 50, 1.5f, 1}),
    [](const ::testing::TestParamInfo<OneBoneCase>& info) { return std::string(info.param.name); });

// Under a parent turned 90 and scaled 2 along its length, the bone still points at the target.
TEST(IkConstraintTest, OneBonePointsAtTargetUnderATurnedScaledParent) {
    const std::unique_ptr<SkeletonData> data = readSkeleton(R"({"bones": [{"name": "root"},
        {"name": "parent", "parent": "root", "x": 10, "rotation": 90, "scaleX": 2},
        {"name": "arm", "parent": "parent", "x": 5, "length": 50},
        {"name": "target", "parent": "root", "x": 40, "y": 10}],
        "ik": [{"name": "point", "bones": ["arm"], "target": "target"}]})");
    ASSERT_TRUE(data);
    Skeleton skeleton(*data);
    poseAt(skeleton);
    const Bone& arm = *skeleton.findBone("arm");
    expectNear(arm.worldPosition(), {10, 10});
    EXPECT_NEAR(arm.worldRotation(), 0, 1e-3);
    EXPECT_NEAR(arm.applied().rotation, -90, 1e-3);
}

// Frame 0 (3.x keys) bends negative at mix 0.5, frame 1 positive at full mix.
TEST(IkConstraintTest, TimelineKeysMixAndBendDirection) {
    const std::unique_ptr<SkeletonData> data =
        readSkeleton(arm({100, 100}, "", R"(, "animations": {"a": {"ik": {"reach": [
        {"time": 0, "mix": 0.5, "bendPositive": false}, {"time": 1}]}}})"));
    ASSERT_TRUE(data);
    ASSERT_EQ(data->findAnimation("a")->timelines().size(), 1u);
    Skeleton skeleton(*data);
    poseAt(skeleton, 0);
    EXPECT_NEAR(skeleton.findBone("upper")->applied().rotation, 60, 1e-3);
    EXPECT_EQ(skeleton.constraints().ik()[0].pose().bendDirection, -1);
    poseAt(skeleton, 0.5f);
    EXPECT_FLOAT_EQ(skeleton.constraints().ik()[0].pose().mix, 0.75f);
    EXPECT_EQ(skeleton.constraints().ik()[0].pose().bendDirection, -1);
    poseAt(skeleton, 1);
    EXPECT_NEAR(skeleton.findBone("upper")->applied().rotation, 0, 1e-3);
    expectNear(skeleton.findBone("hand")->worldPosition(), {100, 100});
}

// What only the replaced animation keyed goes back to the setup pose, constraints' values too.
TEST(IkConstraintTest, ReplacedAnimationsMixReturnsToSetup) {
    const std::unique_ptr<SkeletonData> data = readSkeleton(arm({100, 100}, "", R"(, "animations": {
        "a": {"ik": {"reach": [{"mix": 0, "bendPositive": false}]}}, "b": {}})"));
    ASSERT_TRUE(data);
    Skeleton skeleton(*data);
    AnimationState state(data.get());
    state.setAnimation(0, "a", true);
    state.apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.constraints().ik()[0].pose().mix, 0);
    state.setAnimation(0, "b", true);
    state.apply(skeleton);
    skeleton.updateWorldTransform();
    EXPECT_FLOAT_EQ(skeleton.constraints().ik()[0].pose().mix, 1);
    EXPECT_EQ(skeleton.constraints().ik()[0].pose().bendDirection, 1);
    expectNear(skeleton.findBone("hand")->worldPosition(), {100, 100});
}

// 4.x keys softness, scaled with the skeleton; a curve of two channels.
TEST(IkConstraintTest, TimelineKeysSoftnessInSkeletonUnits) {
    const std::unique_ptr<SkeletonData> data =
        readSkeleton(R"({"skeleton": {"spine": "4.1.17"},)" +
                         arm({100, 0}, R"(, "softness": 5)", R"(, "animations": {"a": {"ik": {"reach": [
        {"time": 0, "softness": 10, "curve": [0.5, 1, 0.5, 1, 0.5, 10, 0.5, 10]}, {"time": 1, "softness": 10}]}}})")
                             .substr(1),
                     2);
    ASSERT_TRUE(data);
    EXPECT_FLOAT_EQ(data->ikConstraints()[0].setup.softness, 10);
    Skeleton skeleton(*data);
    poseAt(skeleton, 0.5f);
    EXPECT_FLOAT_EQ(skeleton.constraints().ik()[0].pose().softness, 20);
    EXPECT_FLOAT_EQ(skeleton.constraints().ik()[0].pose().mix, 1);
}

}  // namespace
}  // namespace skeleton
