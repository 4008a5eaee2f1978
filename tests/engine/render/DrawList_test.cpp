#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct PlacedQuad {
    const char* where;
    AffineTransform transform;
    bool kept;
};

TEST(DrawList, APictureOfAnAreaLeavesOutTheQuadsWhollyOutsideIt) {
    const AffineTransform quarterTurn = {0, 1, -1, 0, 0, 0};
    const PlacedQuad cases[] = {
        {"inside", AffineTransform::translation(40, 30), true},
        {"across the left edge", AffineTransform::translation(-5, 30), true},
        {"touching the right edge", AffineTransform::translation(100, 30), true},
        {"within the pixel spared", AffineTransform::translation(-10.5f, 30), true},
        {"left of it", AffineTransform::translation(-12, 30), false},
        {"above it", AffineTransform::translation(40, 62), false},
        {"far below", AffineTransform::translation(40, -500), false},
        // Turned about the origin, the quad lies left of x = 0 by its height.
        {"turned out of it", quarterTurn * AffineTransform::translation(30, 12), false},
        {"turned into it", AffineTransform::translation(20, 0) * quarterTurn, true},
    };
    for (const PlacedQuad& c : cases) {
        DrawList list(Rect(0, 0, 100, 60));
        TexturedQuad quad;
        quad.size = {10, 8};
        quad.transform = c.transform;
        list.add(quad);
        EXPECT_EQ(list.commands().size(), c.kept ? 1u : 0u) << c.where;
        EXPECT_EQ(list.misses(c.transform, quad.size), !c.kept) << c.where;
    }
}

TEST(DrawList, WithNoAreaKeepsEveryCommand) {
    DrawList list;
    TexturedQuad quad;
    quad.size = {10, 8};
    quad.transform = AffineTransform::translation(-5000, -5000);
    list.add(quad);
    list.add(TriangleMesh{});
    EXPECT_EQ(list.commands().size(), 2u);
    EXPECT_FALSE(list.misses(quad.transform, quad.size));
}

}  // namespace
}  // namespace engine
