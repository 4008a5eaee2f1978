/*
 * Checks the actions that write one number into a node: its tag, local z-order or global z-order.
 * A table supplies a factory, a value and a check for each kind, and two parameterised tests run
 * every row, once directly and once as a copy inside a sequence. The fixture gives the node a
 * sibling, so a changed z-order also shows in the order of the children.
 */
#include "kit/NodeValueAction.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "KitTest.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Node.h"
#include "kit/TagChange.h"
#include "kit/ZorderChange.h"
#include "kit/ZorderGlobal.h"
#include "kit/ZorderLocal.h"

namespace {

struct ValueCase {
    std::string name;
    std::function<engine::IntervalAction*(uint32_t)> make;
    uint32_t value;
    // Called once the action has started, to look for the value on the node.
    std::function<void(const engine::Node&)> check;
};

void expectLocalZOrder(const engine::Node& node, int z) {
    EXPECT_EQ(node.localZOrder(), z);
    // Reordered among its siblings, not only relabelled: a sibling at z 1 now draws first.
    EXPECT_EQ(node.parent()->children().back() == &node, z > 1);
}

// The value travels as unsigned but a local z-order is signed, so 0xFFFFFFFF has to arrive as -1
// and put the node behind its sibling.
const ValueCase kCases[] = {
    {"TagChange", [](uint32_t v) { return TagChange::create(v); }, 7,
     [](const engine::Node& node) { EXPECT_EQ(node.tag(), 7); }},
    {"ZorderChange", [](uint32_t v) { return ZorderChange::create(v); }, 5,
     [](const engine::Node& node) { expectLocalZOrder(node, 5); }},
    {"ZorderLocal", [](uint32_t v) { return ZorderLocal::create(v); }, 5,
     [](const engine::Node& node) { expectLocalZOrder(node, 5); }},
    {"ZorderLocalAsSigned", [](uint32_t v) { return ZorderLocal::create(v); }, 0xFFFFFFFFu,
     [](const engine::Node& node) { expectLocalZOrder(node, -1); }},
    {"ZorderGlobal", [](uint32_t v) { return ZorderGlobal::create(v); }, 3,
     [](const engine::Node& node) { EXPECT_EQ(node.globalZOrder(), 3.0f); }},
};

class NodeValueActionTest : public kit::testing::KitTest, public ::testing::WithParamInterface<ValueCase> {
protected:
    NodeValueActionTest() {
        m_parent = add(engine::Node::create());
        m_node = engine::Node::create();
        m_parent->addChild(m_node);
        // The sibling at z 1 starts in front of the node at z 0, so a z of 5 must move the node to
        // the back of the list.
        m_parent->addChild(engine::Node::create(), 1);
    }

    engine::Node* m_parent = nullptr;
    engine::Node* m_node = nullptr;
};

TEST_P(NodeValueActionTest, SetsThePropertyWhenItStartsAndEndsOnItsFirstStep) {
    const ValueCase& c = GetParam();
    m_node->runAction(c.make(c.value));
    // Checked before any frame is stepped: the value is set inside runAction itself.
    c.check(*m_node);
    stepFrames(1);
    EXPECT_EQ(m_node->numberOfRunningActions(), 0u);
}

TEST_P(NodeValueActionTest, ACopyInASequenceActsWhenTheSequenceReachesIt) {
    const ValueCase& c = GetParam();
    // Held here because only the clone goes into the sequence; the original is never run.
    engine::RefPtr<engine::IntervalAction> original = c.make(c.value);
    m_node->runAction(engine::Sequence::create({engine::DelayTime::create(0.5f), original->clone()}));
    // The delay of 0.5 s takes 30 frames plus the starting one, so the copy is reached in frame 31
    // and the node must still have its defaults after 30.
    stepFrames(30);
    EXPECT_EQ(m_node->tag(), -1);
    EXPECT_EQ(m_node->localZOrder(), 0);
    EXPECT_EQ(m_node->globalZOrder(), 0);
    stepFrames(1);
    c.check(*m_node);
}

INSTANTIATE_TEST_SUITE_P(Kinds, NodeValueActionTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ValueCase>& info) { return info.param.name; });

using NodeValueActionGetterTest = kit::testing::KitTest;

TEST_F(NodeValueActionGetterTest, ReturnsTheStoredValueUnderTheSoundActionsName) {
    engine::RefPtr<TagChange> change = TagChange::create(42);
    EXPECT_EQ(change->getFileName(), 42u);
    EXPECT_EQ(change->duration(), 0);
}

}  // namespace
