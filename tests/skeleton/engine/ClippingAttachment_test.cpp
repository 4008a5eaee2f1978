#include "skeleton/ClippingAttachment.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "skeleton/SkeletonJsonReader.h"
#include "skeleton/SkeletonNode.h"

namespace skeleton {
namespace {

// "square" (0, 0)-(100, 100) after the clip's slot, "after" the same square after that.
std::string skeletonJson(const std::string& clipVertices, size_t corners, const std::string& end = "square") {
    return R"({"bones": [{"name": "root"}],
        "slots": [{"name": "clip", "bone": "root", "attachment": "clip"},
                  {"name": "square", "bone": "root", "attachment": "square"},
                  {"name": "after", "bone": "root", "attachment": "square"}],
        "skins": [{"name": "default", "attachments": {
            "clip": {"clip": {"type": "clipping", "end": ")" +
           end + R"(", "vertexCount": )" + std::to_string(corners) + R"(, "vertices": [)" + clipVertices +
           R"(]}},
            "square": {"square": {"x": 50, "y": 50, "width": 100, "height": 100}},
            "after": {"square": {"x": 50, "y": 50, "width": 100, "height": 100}}}}]})";
}

float area(const engine::TriangleMesh& mesh) {
    float sum = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const engine::Vec2 a = mesh.vertices[mesh.indices[i]].position;
        const engine::Vec2 b = mesh.vertices[mesh.indices[i + 1]].position;
        const engine::Vec2 c = mesh.vertices[mesh.indices[i + 2]].position;
        sum += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return sum;
}

struct ClipCase {
    const char* what;
    const char* vertices;
    size_t corners;
    float area;
};

void PrintTo(const ClipCase& clipCase, std::ostream* out) {
    *out << clipCase.what;
}

class ClippingTest : public ::testing::TestWithParam<ClipCase> {
protected:
    engine::Engine m_engine;
};

// What is left has exactly the area of square and polygon in common, and every vertex keeps the texture
// coordinates of its place on the square, whichever way the node mirrors the picture.
TEST_P(ClippingTest, KeepsThePartOfTheSquareInsideThePolygon) {
    const std::unique_ptr<SkeletonData> data =
        SkeletonJsonReader(nullptr).readText(skeletonJson(GetParam().vertices, GetParam().corners));
    ASSERT_TRUE(data);
    const engine::RefPtr<SkeletonNode> node(SkeletonNode::createWithData(data.get(), nullptr));
    for (const float mirror : {1.0f, -1.0f}) {
        SCOPED_TRACE(mirror);
        engine::DrawList list;
        node->draw(list, engine::AffineTransform::scaling(mirror, 1));
        // Nothing left draws nothing at all.
        ASSERT_EQ(list.commands().size(), GetParam().area > 0 ? 2u : 1u);
        const auto& after = std::get<engine::TriangleMesh>(list.commands().back());
        EXPECT_NEAR(area(after), 10000, 1e-3);
        if (GetParam().area == 0)
            continue;
        const auto& square = std::get<engine::TriangleMesh>(list.commands().front());
        EXPECT_NEAR(area(square), GetParam().area, 0.05f);
        for (const engine::MeshVertex& vertex : square.vertices) {
            EXPECT_NEAR(vertex.uv.x, vertex.position.x * mirror / 100, 1e-5);
            EXPECT_NEAR(vertex.uv.y, 1 - vertex.position.y / 100, 1e-5);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Polygons, ClippingTest,
    ::testing::Values(ClipCase{"Triangle", "0, 0, 100, 0, 0, 100", 3, 5000},
                      ClipCase{"ConcaveChevron", "0, 0, 100, 0, 100, 100, 50, 50, 0, 100", 5, 7500},
                      ClipCase{"ConcaveChevronClockwise", "0, 100, 50, 50, 100, 100, 100, 0, 0, 0", 5, 7500},
                      // Of the square: the strip below y 25 and the strip left of x 25 above it.
                      ClipCase{"ConcaveLShapeReachingOut",
                               "-50, -50, 150, -50, 150, 25, 25, 25, 25, 150, -50, 150", 6, 2500 + 1875},
                      ClipCase{"ConcaveU", "0, 0, 100, 0, 100, 100, 70, 100, 70, 30, 30, 30, 30, 100, 0, 100",
                               8, 10000 - 40 * 70},
                      ClipCase{"Outside", "200, 0, 300, 0, 200, 100", 3, 0},
                      ClipCase{"NoArea", "0, 0, 50, 50, 100, 100", 3, 0}),
    [](const ::testing::TestParamInfo<ClipCase>& info) { return std::string(info.param.what); });

struct EndCase {
    const char* end;
    bool afterClipped;
};

// The clip ends after its end slot, never on its own slot: ending on "square" leaves "after" whole; ending
// on its own slot, on a slot never met or on none, it lasts to the last slot.
TEST(ClippingEndTest, TheClipEndsAfterItsEndSlotButNeverOnItsOwn) {
    engine::Engine engine;
    const EndCase cases[] = {
        {"square", false}, {"after", true}, {"clip", true}, {"nowhere", true}, {"", true}};
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.end);
        const std::unique_ptr<SkeletonData> data =
            SkeletonJsonReader(nullptr).readText(skeletonJson("0, 0, 100, 0, 0, 100", 3, c.end));
        ASSERT_TRUE(data);
        const engine::RefPtr<SkeletonNode> node(SkeletonNode::createWithData(data.get(), nullptr));
        for (int frame = 0; frame < 2; ++frame) {
            engine::DrawList list;
            node->draw(list, {});
            ASSERT_EQ(list.commands().size(), 2u);
            EXPECT_NEAR(area(std::get<engine::TriangleMesh>(list.commands()[0])), 5000, 0.05f);
            EXPECT_NEAR(area(std::get<engine::TriangleMesh>(list.commands()[1])),
                        c.afterClipped ? 5000 : 10000, 0.05f);
        }
    }
}

}  // namespace
}  // namespace skeleton
