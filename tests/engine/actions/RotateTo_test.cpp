/*
 * Checks that a turn to an angle runs through the plain numeric difference and lands exactly on
 * its target. The first step after runAction moves nothing, so a turn of 0.25 s takes 1 + 15
 * frames and covers 1440 / 15 = 96 degrees in each later one.
 */
#include "engine/actions/RotateTo.h"

#include <gtest/gtest.h>

#include "engine/actions/ActionTest.h"

namespace engine::testing {
namespace {

using RotateToTest = ActionTest;

TEST_F(RotateToTest, TurnsFromZeroTo1440FourWholeTimes) {
    m_node->runAction(RotateTo::create(0.25f, 1440));

    float previous = -1;
    for (int frame = 0; frame < 16; ++frame) {
        stepFrames(1);
        EXPECT_GT(m_node->rotation(), previous);
        EXPECT_NEAR(m_node->rotation(), 96.0f * static_cast<float>(frame), 1e-2f);
        previous = m_node->rotation();
    }
    EXPECT_EQ(m_node->rotation(), 1440);
}

TEST_F(RotateToTest, GoesTheWholeWayRatherThanTheShortest) {
    struct Case {
        float from, to, halfWay;
    };
    // Half-way is the plain average: (350 + 10) / 2 = 180, where the shortest turn would be
    // passing 360.
    for (const Case& c : {Case{350, 10, 180}, Case{-90, 90, 0}, Case{720, 0, 360}}) {
        SCOPED_TRACE(c.from);
        m_node->setRotation(c.from);
        m_node->runAction(RotateTo::create(0.2f, c.to));
        stepFrames(1 + 6);
        EXPECT_NEAR(m_node->rotation(), c.halfWay, 1e-3f);
        stepFrames(6);
        EXPECT_EQ(m_node->rotation(), c.to);
    }
}

}  // namespace
}  // namespace engine::testing
