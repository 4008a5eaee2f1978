/*
 * Checks a MoveTo frame by frame, from the first step that leaves the node in place to the exact
 * landing.
 */
#include "engine/actions/MoveTo.h"

#include <gtest/gtest.h>

#include "engine/actions/ActionTest.h"

namespace engine::testing {
namespace {

using MoveToTest = ActionTest;

TEST_F(MoveToTest, ATwoTenthsSecondMoveEndsTwelveFramesAfterItsFirstStep) {
    m_node->runAction(MoveTo::create(0.2f, {120, 60}));

    stepFrames(1);
    EXPECT_EQ(m_node->position(), Vec2(0, 0));
    // Each frame covers a twelfth of the way, 10 of the 120 in x.
    for (int frame = 1; frame < 12; ++frame) {
        stepFrames(1);
        EXPECT_NEAR(m_node->position().x, 10.0f * static_cast<float>(frame), 1e-3f);
        EXPECT_EQ(running(), 1u);
    }
    stepFrames(1);
    EXPECT_EQ(m_node->position(), Vec2(120, 60));
    EXPECT_EQ(running(), 0u);
}

}  // namespace
}  // namespace engine::testing
