/*
 * Checks that cloning an action gives an independent one with the same settings. A table lists
 * simple and composite actions, each with a way to make it and a way to read the property it
 * changes. For each entry the action runs a few frames on one node, its clone then runs to the end
 * on a second node, and that node's property is compared with the expected end.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/actions/ActionTest.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBackInOut.h"
#include "engine/actions/EaseElasticIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

namespace engine::testing {
namespace {

using CloneTest = ActionTest;

// One kind of action: make gives a new action on each call, and read turns the property it changes
// into a number to compare with atEnd.
struct Copied {
    const char* name;
    std::function<IntervalAction*()> make;
    std::function<float(const Node&)> read;
    float atEnd;
};

// A copy is made from an action that already runs half-way; it must start afresh on its own node, last
// as long and end in the same place.
TEST_F(CloneTest, ACopyOfARunningActionRunsAfreshToTheSameEnd) {
    const auto x = [](const Node& node) { return node.position().x; };
    // Composites call this once for each part, so that no two parts are the same object.
    const auto moveBy10 = [] { return MoveBy::create(0.2f, {10, 0}); };
    const Copied copies[] = {
        {"delay", [] { return DelayTime::create(0.2f); }, x, 0},
        {"move to",
         [] {
             return MoveTo::create(0.2f, {7, 0});
         },
         x, 7},
        {"move by", moveBy10, x, 10},
        {"jump by",
         [] {
             return JumpBy::create(0.2f, {5, 0}, 10, 2);
         },
         x, 5},
        {"scale to", [] { return ScaleTo::create(0.2f, 3, 4); },
         [](const Node& node) { return node.scaleY(); }, 4},
        {"rotate to", [] { return RotateTo::create(0.2f, 720); },
         [](const Node& node) { return node.rotation(); }, 720},
        {"fade out", [] { return FadeOut::create(0.2f); },
         [](const Node& node) { return static_cast<float>(node.opacity()); }, 0},
        {"hide", [] { return Hide::create(); },
         [](const Node& node) { return node.isVisible() ? 1.0f : 0.0f; }, 0},
        {"place",
         [] {
             return Place::create({3, 0});
         },
         x, 3},
        {"sequence",
         [&] {
             // The moves start at 0: the first ends at 10, the placing puts the node at 1, and the
             // second move ends at 11. This holds only if the second move reads its start when its
             // turn comes.
             return Sequence::create({moveBy10(), Place::create({1, 0}), moveBy10()});
         },
         x, 11},
        {"spawn",
         [&] {
             // The parts differ in length, so the whole lasts 0.4 s, and the shorter move must
             // stay at its end until then.
             return Spawn::create({moveBy10(), ScaleTo::create(0.4f, 2)});
         },
         x, 10},
        {"repeat", [&] { return Repeat::create(moveBy10(), 3); }, x, 30},
        {"easing", [&] { return EaseBackInOut::create(moveBy10()); }, x, 10},
    };
    for (const Copied& copied : copies) {
        SCOPED_TRACE(copied.name);
        Node* original = Node::create();
        Node* copy = Node::create();
        director().runningScene()->addChild(original);
        director().runningScene()->addChild(copy);
        // The reference keeps the action available for cloning even if it has already ended and
        // been released by its node.
        const RefPtr<IntervalAction> action = copied.make();
        original->runAction(action.get());
        stepFrames(4);

        // The clone comes back as a plain Action, and the cast gives access to its duration.
        auto* clone = dynamic_cast<IntervalAction*>(action->clone());
        ASSERT_NE(clone, nullptr);
        EXPECT_NE(clone, action.get());
        EXPECT_EQ(clone->duration(), action->duration());
        copy->runAction(clone);
        // One frame that adds no time, then the duration in frames. Adding 0.5 before the cast
        // rounds to the nearest frame, so that a product just below 12 does not become 11. A
        // duration of 0.2 s gives 13 frames, the repeat's 0.6 s gives 37.
        stepFrames(1 + static_cast<int>(clone->duration() * 60 + 0.5f));
        EXPECT_EQ(copy->numberOfRunningActions(), 0u);
        EXPECT_FLOAT_EQ(copied.read(*copy), copied.atEnd);
    }
}

// 0.7 is not the default period, so a clone that did not pass the period on would be noticed.
TEST_F(CloneTest, ACopyKeepsTheEasingPeriod) {
    const RefPtr<EaseElasticIn> ease = EaseElasticIn::create(DelayTime::create(1), 0.7f);
    EXPECT_EQ(ease->clone()->period(), 0.7f);
}

}  // namespace
}  // namespace engine::testing
