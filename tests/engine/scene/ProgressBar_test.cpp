/*
 * Checks that a progress bar draws the left part of its image in proportion to its percentage
 * while its box keeps the full image size. Each test creates a bar from the same image, sets a
 * percentage, and looks at the drawn quad or the empty draw list.
 */
#include "engine/scene/ProgressBar.h"

#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/scene/TempAssets.h"

namespace engine {
namespace {

class ProgressBarTest : public testing::TempAssets {
protected:
    // Written before each test body, as every bar loads it. At 200 wide, one percent is two
    // points.
    ProgressBarTest() { writeImage("bar.png", 200, 30); }
};

TEST_F(ProgressBarTest, StartsEmptyWithTheWholeImageAsItsBox) {
    ProgressBar* bar = ProgressBar::create("bar.png");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->percentage(), 0);
    EXPECT_EQ(bar->contentSize(), Size(200, 30));
    EXPECT_EQ(bar->anchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(ProgressBarTest, ShowsTheLeftPartOfItsImageAsWideAsItsPercentage) {
    struct Case {
        float asked;
        float kept;
        float width;
    };
    // 25.5 percent of 200 is 51, so fractions are kept, and 150 is held at 100.
    const Case cases[] = {{50, 50, 100}, {100, 100, 200}, {25.5f, 25.5f, 51}, {150, 100, 200}};
    ProgressBar* bar = ProgressBar::create("bar.png");
    // With the anchor in the middle, the 200 x 30 box has its lower left corner at (500 - 100, 700
    // - 15) = (400, 685).
    bar->setPosition(500, 700);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        bar->setPercentage(c.asked);
        EXPECT_EQ(bar->percentage(), c.kept);
        const TexturedQuad quad = onlyQuadOf(*bar);
        EXPECT_FLOAT_EQ(quad.size.width, c.width);
        EXPECT_EQ(quad.size.height, 30);
        EXPECT_EQ(quad.source, Rect(0, 0, c.width, 30));
        // The left edge stays at the box's left edge; the box itself does not change.
        EXPECT_EQ(quad.transform.apply({0, 0}), Vec2(400, 685));
        EXPECT_EQ(bar->contentSize(), Size(200, 30));
    }
}

TEST_F(ProgressBarTest, DrawsNothingAtZeroOrBelow) {
    ProgressBar* bar = ProgressBar::create("bar.png");
    for (const float asked : {0.0f, -10.0f}) {
        SCOPED_TRACE(asked);
        // Starts from a visible bar, so the change to zero has to take effect. Negative values are
        // held at 0, and no quad at all is drawn, not one of zero width.
        bar->setPercentage(50);
        bar->setPercentage(asked);
        EXPECT_EQ(bar->percentage(), 0);
        DrawList list;
        bar->visit(list, AffineTransform::identity());
        EXPECT_TRUE(list.commands().empty());
        EXPECT_EQ(bar->contentSize(), Size(200, 30));
    }
}

TEST_F(ProgressBarTest, DescribesItsPercentage) {
    ProgressBar* bar = ProgressBar::create("bar.png");
    bar->setPercentage(42);
    // The description holds the number as a double, hence 42.0.
    EXPECT_EQ(describedField(*bar, "percentage"), EventValue(42.0));
}

}  // namespace
}  // namespace engine
