#include "skeleton/SkeletonBounds.h"

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "skeleton/BoundingBoxAttachment.h"

namespace skeleton {
namespace {

// "arm" stands at (100, 0) turned a quarter round: the box on it, 40 along the bone and 10 across, stands
// up from there. The box on "belt" is weighted all to "lift" at (0, 50), 20 square round it; animation "a"
// moves its corners 30 to the right.
constexpr const char* kJson = R"({"skeleton": {"spine": "3.8.99"},
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 100, "rotation": 90},
              {"name": "lift", "parent": "root", "y": 50}],
    "slots": [{"name": "hit", "bone": "arm", "attachment": "box"},
              {"name": "belt", "bone": "root", "attachment": "box"}],
    "skins": [{"name": "default", "attachments": {
        "hit": {"box": {"type": "boundingbox", "vertexCount": 4, "vertices": [0, -5, 40, -5, 40, 5, 0, 5]}},
        "belt": {"box": {"type": "boundingbox", "vertexCount": 4,
                         "vertices": [1, 2, -10, -10, 1, 1, 2, 10, -10, 1, 1, 2, 10, 10, 1, 1, 2, -10, 10, 1]}}}}],
    "animations": {"a": {"deform": {"default": {"belt": {"box": [{"vertices": [30, 0, 30, 0, 30, 0, 30, 0]}]}}}}}})";

class SkeletonBoundsTest : public ::testing::Test {
protected:
    SkeletonBoundsTest() : m_data(test::readSkeleton(kJson)), m_skeleton(*m_data) {}

    // The slot whose box holds point, "" for none.
    [[nodiscard]] std::string hit(Vec2 point) const {
        const SkeletonBounds::Polygon* polygon = m_bounds.containing(point);
        return polygon ? polygon->slot->data().name : "";
    }

    std::unique_ptr<SkeletonData> m_data;
    Skeleton m_skeleton;
    SkeletonBounds m_bounds;
};

struct HitCase {
    float time;  // into "a"; -1 for the setup pose
    Vec2 point;
    const char* slot;
};

TEST_F(SkeletonBoundsTest, PointsHitTheBoxesAsTheirBonesAndKeysPlaceThem) {
    const HitCase cases[] = {
        {-1, {100, 20}, "hit"},  // up the turned bone
        {-1, {120, 0}, ""},      // where the box would be unturned
        {-1, {0, 50}, "belt"},  {-1, {30, 50}, ""}, {0, {30, 50}, "belt"}, {0, {0, 50}, ""},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x) + ", " + std::to_string(c.point.y) + " at " +
                     std::to_string(c.time));
        m_skeleton.setToSetupPose();
        if (c.time >= 0)
            m_data->findAnimation("a")->apply(m_skeleton, c.time);
        m_skeleton.updateWorldTransform();
        m_bounds.update(m_skeleton);
        EXPECT_EQ(hit(c.point), c.slot);
    }
}

TEST_F(SkeletonBoundsTest, TheBoxHoldsEveryPolygon) {
    m_bounds.update(m_skeleton);
    ASSERT_EQ(m_bounds.polygons().size(), 2u);
    EXPECT_NEAR(m_bounds.low().x, -10, 1e-4);
    EXPECT_NEAR(m_bounds.low().y, 0, 1e-4);
    EXPECT_NEAR(m_bounds.high().x, 105, 1e-4);
    EXPECT_NEAR(m_bounds.high().y, 60, 1e-4);
    EXPECT_TRUE(m_bounds.boxContains({50, 30}));  // in no polygon, but within the box
    EXPECT_FALSE(m_bounds.boxContains({50, 70}));
    SkeletonBounds none;
    none.update(Skeleton(*test::readSkeleton(R"({"bones": [{"name": "root"}]})")));
    EXPECT_FALSE(none.boxContains({0, 0}));
    EXPECT_FALSE(m_bounds.boxOverlaps(none));
    EXPECT_TRUE(m_bounds.boxOverlaps(m_bounds));
}

// A U: its arms are inside, the gap between them is not.
TEST(PolygonContainsTest, ConcavePolygonsByTheEvenOddRule) {
    const Vec2 u[] = {{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}};
    EXPECT_TRUE(SkeletonBounds::contains(u, {5, 20}));
    EXPECT_TRUE(SkeletonBounds::contains(u, {25, 20}));
    EXPECT_TRUE(SkeletonBounds::contains(u, {15, 5}));
    EXPECT_FALSE(SkeletonBounds::contains(u, {15, 20}));
    EXPECT_FALSE(SkeletonBounds::contains(u, {35, 5}));
}

// A slot holding a bounding box shows it as its attachment, which has no triangles to draw.
TEST_F(SkeletonBoundsTest, BoxesAreAttachmentsWithNothingToDraw) {
    const Attachment* box = m_skeleton.slots()[0].attachment();
    EXPECT_TRUE(dynamic_cast<const BoundingBoxAttachment*>(box));
    EXPECT_TRUE(box->triangles().empty());
}

}  // namespace
}  // namespace skeleton
