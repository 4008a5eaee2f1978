#include "skeleton/PathConstraint.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "TestSupport.h"

namespace skeleton {
namespace {

using test::poseAt;
using test::readSkeleton;

// From (0, 0) to (300, 0), its handles a third of the way along, so distance and curve parameter agree.
const std::string kLine = R"("type": "path", "lengths": [300, 0], "vertexCount": 6,
    "vertices": [-100, 0, 0, 0, 100, 0, 200, 0, 300, 0, 400, 0])";

// A circle of radius 100 round the origin, counter-clockwise from (100, 0) in four quarters.
const std::string kCircle = R"("type": "path", "closed": true, "vertexCount": 12, "vertices": [
    100, -55.2285, 100, 0, 100, 55.2285,   55.2285, 100, 0, 100, -55.2285, 100,
    -100, 55.2285, -100, 0, -100, -55.2285,   -55.2285, -100, 0, -100, 55.2285, -100])";

// Bones of 50, 100 and 50 (and a fourth of 0), posed at (-20, 30) turned 45, on the path of slot "rail".
std::string onPath(const std::string& path, const std::string& constraint, const std::string& rest = "") {
    return R"({"bones": [{"name": "root"}, {"name": "track", "parent": "root"},
        {"name": "b0", "parent": "root", "length": 50, "x": -20, "y": 30, "rotation": 45},
        {"name": "b1", "parent": "root", "length": 100, "x": -20, "y": 30, "rotation": 45},
        {"name": "b2", "parent": "root", "length": 50, "x": -20, "y": 30, "rotation": 45},
        {"name": "b3", "parent": "root", "x": -20, "y": 30, "rotation": 45}],
        "slots": [{"name": "rail", "bone": "track", "attachment": "path"}],
        "skins": [{"name": "default", "attachments": {"rail": {"path": {)" +
           path + R"(}}}}],
        "path": [{"name": "along", "target": "rail")" +
           constraint + "}]" + rest + "}";
}

struct Placed {
    Vec2 position;
    float rotation;
    float scaleX = 1;
};

// Appended, not "b" + std::to_string(i): GCC 12 at -O2 takes that for an overlapping copy (-Wrestrict).
std::string boneName(size_t i) {
    return std::string("b").append(std::to_string(i));
}

void expectPlaced(const Skeleton& skeleton, const std::vector<Placed>& expected, float tolerance) {
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(boneName(i));
        const Bone& bone = *skeleton.findBone(boneName(i));
        EXPECT_NEAR(bone.worldX(), expected[i].position.x, tolerance);
        EXPECT_NEAR(bone.worldY(), expected[i].position.y, tolerance);
        EXPECT_NEAR(std::remainder(bone.worldRotation() - expected[i].rotation, 360.0f), 0, tolerance);
        EXPECT_NEAR(bone.worldScaleX(), expected[i].scaleX, 1e-4);
    }
}

struct LineCase {
    const char* name;
    const char* constraint;  // fields of the constraint, on bones b0, b1 and b2
    std::array<Placed, 3> placed;
};

void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.name;
}

class PathLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(PathLineTest, BonesSitWhereTheModesSay) {
    const LineCase& c = GetParam();
    const std::unique_ptr<SkeletonData> data =
        readSkeleton(onPath(kLine, std::string(R"(, "bones": ["b0", "b1", "b2"])") + c.constraint));
    ASSERT_TRUE(data);
    Skeleton skeleton(*data);
    poseAt(skeleton);
    expectPlaced(skeleton, {c.placed.begin(), c.placed.end()}, 1e-3f);
}

// Past the ends an open path carries on straight. Proportional shares half the path (150) between the
// gaps after b0 and b1 as 50 to 100; length spacing adds the spacing to each bone's length.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathLineTest,
    ::testing::Values(
        LineCase{"FixedPositionFixedSpacing",
                 R"(, "positionMode": "fixed", "position": 20, "spacingMode": "fixed", "spacing": 100)",
                 {{{{20, 0}, 0}, {{120, 0}, 0}, {{220, 0}, 0}}}},
        LineCase{"PercentPositionPercentSpacing",
                 R"(, "position": 0.5, "spacingMode": "percent", "spacing": 0.1)",
                 {{{{150, 0}, 0}, {{180, 0}, 0}, {{210, 0}, 0}}}},
        LineCase{"LengthSpacing", R"(, "spacing": 10)", {{{{0, 0}, 0}, {{60, 0}, 0}, {{170, 0}, 0}}}},
        LineCase{"ProportionalSpacing",
                 R"(, "spacingMode": "proportional", "spacing": 0.5)",
                 {{{{0, 0}, 0}, {{50, 0}, 0}, {{150, 0}, 0}}}},
        LineCase{"PastTheEnd",
                 R"(, "position": 0.5, "spacingMode": "fixed", "spacing": 100)",
                 {{{{150, 0}, 0}, {{250, 0}, 0}, {{350, 0}, 0}}}},
        LineCase{"BeforeTheStart",
                 R"(, "positionMode": "fixed", "position": -50, "spacingMode": "fixed", "spacing": 100)",
                 {{{{-50, 0}, 0}, {{50, 0}, 0}, {{150, 0}, 0}}}},
        LineCase{"ChainScaleReachesTheNext",
                 R"(, "spacingMode": "fixed", "spacing": 100, "rotateMode": "chainScale")",
                 {{{{0, 0}, 0, 2}, {{100, 0}, 0, 1}, {{200, 0}, 0, 2}}}},
        LineCase{"OffsetRotation",
                 R"(, "rotation": 30, "spacingMode": "fixed", "spacing": 100)",
                 {{{{0, 0}, 30}, {{100, 0}, 30}, {{200, 0}, 30}}}},
        LineCase{"HalfMix",
                 R"(, "mixRotate": 0.5, "mixX": 0.5, "spacingMode": "fixed", "spacing": 100)",
                 {{{{-10, 15}, 22.5f}, {{40, 15}, 22.5f}, {{90, 15}, 22.5f}}}},
        LineCase{"HalfMixOlderKeys",
                 R"(, "rotateMix": 0.5, "translateMix": 0.5, "spacingMode": "fixed", "spacing": 100)",
                 {{{{-10, 15}, 22.5f}, {{40, 15}, 22.5f}, {{90, 15}, 22.5f}}}},
        LineCase{"NoMix",
                 R"(, "rotateMix": 0, "translateMix": 0, "spacingMode": "fixed", "spacing": 100)",
                 {{{{-20, 30}, 45}, {{-20, 30}, 45}, {{-20, 30}, 45}}}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

struct CircleCase {
    const char* name;
    const char* constraint;  // fields of the constraint, on b0 to b3 a quarter of the way apart
    std::array<Placed, 4> placed;
};

void PrintTo(const CircleCase& c, std::ostream* out) {
    *out << c.name;
}

class PathCircleTest : public ::testing::TestWithParam<CircleCase> {};

TEST_P(PathCircleTest, BonesGoRoundTheCircle) {
    const CircleCase& c = GetParam();
    const std::unique_ptr<SkeletonData> data = readSkeleton(onPath(
        kCircle,
        std::string(R"(, "bones": ["b0", "b1", "b2", "b3"], "spacingMode": "percent", "spacing": 0.25)") +
            c.constraint));
    ASSERT_TRUE(data);
    Skeleton skeleton(*data);
    poseAt(skeleton);
    expectPlaced(skeleton, {c.placed.begin(), c.placed.end()}, 1e-2f);
}

// A closed path comes round again: the chain's last bone points back at the first place.
const float kHalfRoot2 = 100 * std::sqrt(0.5f);
INSTANTIATE_TEST_SUITE_P(
    Cases, PathCircleTest,
    ::testing::Values(CircleCase{"TangentAtTheKnots",
                                 "",
                                 {{{{100, 0}, 90}, {{0, 100}, 180}, {{-100, 0}, -90}, {{0, -100}, 0}}}},
                      CircleCase{"TangentBetweenTheKnots",
                                 R"(, "position": 0.125)",
                                 {{{{kHalfRoot2, kHalfRoot2}, 135},
                                   {{-kHalfRoot2, kHalfRoot2}, -135},
                                   {{-kHalfRoot2, -kHalfRoot2}, -45},
                                   {{kHalfRoot2, -kHalfRoot2}, 45}}}},
                      CircleCase{"ChainPointsAtTheNext",
                                 R"(, "rotateMode": "chain")",
                                 {{{{100, 0}, 135}, {{0, 100}, -135}, {{-100, 0}, -45}, {{0, -100}, 45}}}},
                      CircleCase{"RoundAgain",
                                 R"(, "position": 1.25)",
                                 {{{{0, 100}, 180}, {{-100, 0}, -90}, {{0, -100}, 0}, {{100, 0}, 90}}}}),
    [](const ::testing::TestParamInfo<CircleCase>& info) { return std::string(info.param.name); });

// Handles 10 from their knots: the curve's parameter runs slow at the ends. Measured (constant speed, in
// steps), 75 along is at 75; by the setup lengths it is at parameter 0.25, which the curve puts at 49.6875.
TEST(PathConstraintTest, ConstantSpeedMeasuresTheCurve) {
    for (const bool constantSpeed : {true, false}) {
        const std::string path =
            std::string(R"("type": "path", "lengths": [300], "vertexCount": 6, "constantSpeed": )") +
            (constantSpeed ? "true" : "false") +
            R"(, "vertices": [-10, 0, 0, 0, 10, 0, 290, 0, 300, 0, 310, 0])";
        const std::unique_ptr<SkeletonData> data =
            readSkeleton(onPath(path, R"(, "bones": ["b0"], "positionMode": "fixed", "position": 75)"));
        ASSERT_TRUE(data);
        Skeleton skeleton(*data);
        poseAt(skeleton);
        EXPECT_NEAR(skeleton.findBone("b0")->worldX(), constantSpeed ? 75 : 49.6875f,
                    constantSpeed ? 0.1 : 1e-3);
    }
}

// Control points weighted to a bone carry the path with it; a slot showing no path leaves the bones be.
TEST(PathConstraintTest, FollowsThePathsBones) {
    const std::string weighted = R"("type": "path", "vertexCount": 6, "vertices": [
        1, 1, -100, 0, 1,  1, 1, 0, 0, 1,  1, 1, 100, 0, 1,  1, 1, 200, 0, 1,  1, 1, 300, 0, 1,  1, 1, 400, 0, 1])";
    const std::unique_ptr<SkeletonData> data =
        readSkeleton(onPath(weighted, R"(, "bones": ["b0"], "positionMode": "fixed", "position": 20)"));
    ASSERT_TRUE(data);
    Skeleton skeleton(*data);
    Bone& track = *skeleton.findBone("track");
    track.local().y = 50;
    track.local().rotation = 90;
    skeleton.updateWorldTransform();
    expectPlaced(skeleton, {{{0, 70}, 90}}, 1e-3f);
    skeleton.slots()[0].setAttachment(nullptr);
    skeleton.updateWorldTransform();
    expectPlaced(skeleton, {{{-20, 30}, 45}}, 1e-3f);
}

// Deform keys move the control points, and the bones with them: half way to 50 up, the line is at y 25.
TEST(PathConstraintTest, DeformKeysBendThePath) {
    const std::unique_ptr<SkeletonData> data =
        readSkeleton(onPath(kLine, R"(, "bones": ["b0"], "positionMode": "fixed", "position": 75)",
                            R"(, "animations": {"a": {"deform": {"default": {"rail": {"path": [{"time": 0},
            {"time": 1, "offset": 1, "vertices": [50, 0, 50, 0, 50, 0, 50, 0, 50, 0, 50]}]}}}}})"));
    ASSERT_TRUE(data);
    Skeleton skeleton(*data);
    poseAt(skeleton, 0.5f);
    expectPlaced(skeleton, {{{75, 25}, 0}}, 1e-3f);
}

// Position keyed with the 3.x name, spacing with the 4.x one, and the mixes; fixed ones scale with the
// skeleton.
TEST(PathConstraintTest, TimelinesKeyPositionSpacingAndMix) {
    const std::unique_ptr<SkeletonData> data = readSkeleton(
        onPath(kLine, R"(, "bones": ["b0", "b1"], "positionMode": "fixed", "spacingMode": "fixed")",
               R"(, "animations": {"a": {"path": {"along": {
            "position": [{"time": 0, "position": 0}, {"time": 1, "position": 100}],
            "spacing": [{"time": 0, "value": 20}, {"time": 1, "value": 60}],
            "mix": [{"time": 0, "mixRotate": 0, "mixX": 0}, {"time": 1}]}}}})"),
        0.5f);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->findAnimation("a")->timelines().size(), 3u);
    Skeleton skeleton(*data);
    poseAt(skeleton, 0.5f);
    const PathPose& keyed = skeleton.constraints().path()[0].pose();
    EXPECT_FLOAT_EQ(keyed.position, 25);
    EXPECT_FLOAT_EQ(keyed.spacing, 20);
    EXPECT_FLOAT_EQ(keyed.mixRotate, 0.5f);
    EXPECT_FLOAT_EQ(keyed.mixX, 0.5f);
    EXPECT_FLOAT_EQ(keyed.mixY, 0.5f);
    // The bones are at (-10, 15) as posed, the path at half scale; b0 goes half way to 25, b1 to 45.
    expectPlaced(skeleton, {{{7.5f, 7.5f}, 22.5f}, {{17.5f, 7.5f}, 22.5f}}, 1e-3f);
}

}  // namespace
}  // namespace skeleton
