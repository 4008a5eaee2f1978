/*
 * Checks the path of a JumpBy at chosen frames and its exact landing point.
 */
#include "engine/actions/JumpBy.h"

#include <gtest/gtest.h>

#include "engine/actions/ActionTest.h"

namespace engine::testing {
namespace {

using JumpByTest = ActionTest;

TEST_F(JumpByTest, HopsAboveTheLineAndLandsBetweenHops) {
    m_node->setPosition(10, 10);
    m_node->runAction(JumpBy::create(0.4f, {100, -20}, 50, 2));

    // Each of the two hops takes 12 frames. After 6 a quarter of the way is done: x is 10 + 25,
    // and the line has dropped by 5.
    stepFrames(1 + 6);  // the top of the first hop
    EXPECT_NEAR(m_node->position().x, 35, 1e-3f);
    EXPECT_NEAR(m_node->position().y, 10 - 5 + 50, 1e-3f);
    stepFrames(6);  // landed between the hops
    EXPECT_NEAR(m_node->position().x, 60, 1e-3f);
    EXPECT_NEAR(m_node->position().y, 0, 1e-3f);
}

TEST_F(JumpByTest, EndsExactlyAtStartPlusDisplacement) {
    // Fractions that floats cannot hold exactly, so that summing small moves would show.
    const Vec2 start{10.3f, 7.1f};
    const Vec2 displacement{100.7f, -20.9f};
    m_node->setPosition(start);
    m_node->runAction(JumpBy::create(0.5f, displacement, 33.3f, 3));

    expectLastFrame(1 + 30);
    EXPECT_EQ(m_node->position(), start + displacement);
}

}  // namespace
}  // namespace engine::testing
