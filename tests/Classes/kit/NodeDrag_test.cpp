/*
 * Places a node under a finger with a NodeDrag, then sends it home with the static flyHome,
 * checking position and z-order along the way.
 */
#include "kit/NodeDrag.h"

#include <gtest/gtest.h>

#include "KitTest.h"
#include "engine/scene/Node.h"

namespace {

class NodeDragTest : public kit::testing::KitTest {
protected:
    // Starts at z 3, which differs from the raised 10 and the home 2, so each change shows.
    NodeDragTest() : m_food(add(engine::Node::create())) { m_food->setLocalZOrder(3); }

    engine::Node* m_food;
};

TEST_F(NodeDragTest, FollowsTheFingerLiftedAboveItAndRaisedOnlyWhenAsked) {
    NodeDrag(80, 10).follow(*m_food, {200, 300});
    EXPECT_EQ(m_food->position(), (engine::Vec2{200, 380}));
    EXPECT_EQ(m_food->localZOrder(), 10);

    // A default NodeDrag adds no lift and leaves the z-order alone, so the 10 from the first drag
    // stays.
    NodeDrag().follow(*m_food, {50, 60});
    EXPECT_EQ(m_food->position(), (engine::Vec2{50, 60}));
    EXPECT_EQ(m_food->localZOrder(), 10);
}

TEST_F(NodeDragTest, FliesHomeInItsTimeAndOnlyThenTakesItsZOrder) {
    NodeDrag(80, 10).follow(*m_food, {200, 300});
    NodeDrag::flyHome(*m_food, {100, 100}, 0.25f, 2);
    // 0.25 s is 15 frames plus the starting one, so the flight is still one frame short of its end
    // here.
    stepFrames(15);
    EXPECT_EQ(m_food->localZOrder(), 10);
    EXPECT_GT(m_food->numberOfRunningActions(), 0u) << "in flight, so a level will not pick it";
    stepFrames(1);
    EXPECT_EQ(m_food->position(), (engine::Vec2{100, 100}));
    EXPECT_EQ(m_food->localZOrder(), 2);
    EXPECT_EQ(m_food->numberOfRunningActions(), 0u);
}

}  // namespace
