/*
 * Runs a table of moving, scaling, fading and turning actions through one loop that compares a
 * node value at the start, the middle and the end. An action must take its start value from the
 * node when it starts, not when it is made, so each case makes the action before it sets the node.
 * A second test covers durations shorter than a frame.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/actions/ActionTest.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"

namespace engine::testing {
namespace {

using StartValuesTest = ActionTest;

// Each action is made first, then the node gets its start value, then the action runs: what it changes
// must start from that value, half-way be half-way, and end exactly at its end value.
struct Change {
    const char* name;
    // A factory rather than a finished action, so that the loop can make the action just before it
    // sets the node's start value.
    std::function<Action*()> make;
    std::function<void(Node&)> setStart;
    // Picks out the one number that the action changes, so that positions, scales, opacities and
    // angles share the same checks.
    std::function<float(const Node&)> read;
    float atStart, atMiddle, atEnd;
};

TEST_F(StartValuesTest, ChangesStartFromTheValueTheNodeHasWhenTheActionStarts) {
    const auto x = [](const Node& node) { return node.position().x; };
    const auto atX40 = [](Node& node) { node.setPosition(40, 0); };
    const auto opacity = [](const Node& node) { return static_cast<float>(node.opacity()); };
    const auto rotation = [](const Node& node) { return node.rotation(); };
    const auto turnedBy30 = [](Node& node) { node.setRotation(30); };
    // A change "to" ends at its argument, a change "by" at start plus argument: from 30, turning
    // to 90 passes 60, while turning by 90 passes 75 and ends at 120. Fading in expects 128
    // half-way, since opacity is whole and 127.5 rounds up. The "fade to" case sets nothing and
    // relies on a new node being fully opaque at 255.
    const Change changes[] = {
        {"move to",
         [] {
             return MoveTo::create(0.2f, {100, 0});
         },
         atX40, x, 40, 70, 100},
        {"move by",
         [] {
             return MoveBy::create(0.2f, {60, 0});
         },
         atX40, x, 40, 70, 100},
        {"scale to", [] { return ScaleTo::create(0.2f, 2); }, [](Node& node) { node.setScale(0.5f); },
         [](const Node& node) { return node.scaleY(); }, 0.5f, 1.25f, 2},
        {"scale x to", [] { return ScaleTo::create(0.2f, 3, 1); }, [](Node& node) { node.setScaleX(1); },
         [](const Node& node) { return node.scaleX(); }, 1, 2, 3},
        {"fade to", [] { return FadeTo::create(0.2f, 55); }, [](Node&) {}, opacity, 255, 155, 55},
        {"fade in", [] { return FadeIn::create(0.2f); }, [](Node& node) { node.setOpacity(0); }, opacity, 0,
         128, 255},
        {"fade out", [] { return FadeOut::create(0.2f); }, [](Node& node) { node.setOpacity(200); }, opacity,
         200, 100, 0},
        {"rotate to", [] { return RotateTo::create(0.2f, 90); }, turnedBy30, rotation, 30, 60, 90},
        {"rotate by", [] { return RotateBy::create(0.2f, 90); }, turnedBy30, rotation, 30, 75, 120},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // A fresh node for each case keeps values left by one change out of the next.
        Node* node = Node::create();
        director().runningScene()->addChild(node);
        Action* action = change.make();
        change.setStart(*node);
        node->runAction(action);

        stepFrames(1);
        EXPECT_FLOAT_EQ(change.read(*node), change.atStart);
        // The first step showed the untouched start value; six more make half of 0.2 s at 60
        // frames a second.
        stepFrames(6);
        EXPECT_NEAR(change.read(*node), change.atMiddle, 1e-3f);
        stepFrames(6);
        // The middle has a small tolerance, but the end must match exactly, so rounding gathered
        // over the frames may not remain.
        EXPECT_EQ(change.read(*node), change.atEnd);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
}

TEST_F(StartValuesTest, ChangesShorterThanAFrameEndOnTheirFirstOrSecondStep) {
    m_node->setOpacity(0);
    m_node->runAction(FadeIn::create(0));
    m_node->runAction(ScaleTo::create(0.01f, 0.6f, 0.3f));

    // The zero-length fade is complete after one step. The scaling lasts 0.01 s, less than a frame
    // of about 0.0167 s, yet the first step counts no time for it, so the scale is still 1 here
    // and jumps to its end in the second.
    stepFrames(1);
    EXPECT_EQ(m_node->opacity(), 255);
    EXPECT_EQ(m_node->scaleX(), 1);
    stepFrames(1);
    EXPECT_EQ(m_node->scaleX(), 0.6f);
    EXPECT_EQ(m_node->scaleY(), 0.3f);
    EXPECT_EQ(running(), 0u);
}

}  // namespace
}  // namespace engine::testing
