/*
 * Runs SetAnimation and AddAnimation on a plain node and checks what they do to the skeleton
 * stored in them. The tests put a bone out of place in a property the animation does not key, so
 * the value read later tells whether the setup pose was restored. Setting restores it and replaces
 * the animation, while adding leaves the pose alone and waits for the current animation to end.
 */
#include "kit/SkeletonAnimationAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkeletonKitTest.h"
#include "engine/scene/Node.h"
#include "kit/AddAnimation.h"
#include "kit/SetAnimation.h"
#include "skeleton/Bone.h"

namespace {

class SkeletonAnimationActionTest : public kit::testing::SkeletonKitTest {
protected:
    // The action runs on an unrelated node: only the stored skeleton is touched.
    void run(engine::Action* action) { m_runner->runAction(action); }
    [[nodiscard]] float armX() const { return bone("arm").local().x; }
    [[nodiscard]] std::string trackZero() const { return m_skeleton->currentAnimationNames().at(0); }

    engine::Node* m_runner = add(engine::Node::create());
};

TEST_F(SkeletonAnimationActionTest, SetAnimationResetsToTheSetupPoseEachTimeItRuns) {
    // Kept in a RefPtr because the same action runs twice, and the runner no longer has it once it
    // has finished.
    engine::RefPtr<SetAnimation> setSpin = SetAnimation::create(m_skeleton, "spin", true);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // "spin" does not key the arm's position: only the reset puts it back.
        m_skeleton->skeleton()->findBone("arm")->local().x = 25;
        // Written with this-> because the loop counter named run hides the method.
        this->run(setSpin.get());
        stepFrames(1);
        EXPECT_EQ(trackZero(), "spin");
        EXPECT_FLOAT_EQ(armX(), 0);
        EXPECT_EQ(m_runner->numberOfRunningActions(), 0u);
    }
}

TEST_F(SkeletonAnimationActionTest, AddAnimationQueuesBehindTheRunningOne) {
    run(SetAnimation::create(m_skeleton, "move", false));
    stepFrames(30);
    // "move" does not key the arm's rotation: a reset would put it back to 0.
    m_skeleton->skeleton()->findBone("arm")->local().rotation = 33;
    run(AddAnimation::create(m_skeleton, "spin", false));
    // 30 + 20 = 50 frames, still inside the 60 of "move"; the next 20 go past its end, so "spin"
    // has taken over by then.
    stepFrames(20);
    EXPECT_EQ(trackZero(), "move");
    EXPECT_FLOAT_EQ(bone("arm").local().rotation, 33);
    stepFrames(20);
    EXPECT_EQ(trackZero(), "spin");
    EXPECT_GT(bone("arm").local().rotation, 0);
}

TEST_F(SkeletonAnimationActionTest, AddAnimationOnAnEmptyTrackStartsAtOnce) {
    // With nothing to wait for, the queued animation is on track 0 after a single frame.
    run(AddAnimation::create(m_skeleton, "spin", true));
    stepFrames(1);
    EXPECT_EQ(trackZero(), "spin");
}

TEST_F(SkeletonAnimationActionTest, ACopyPlaysTheSameAnimation) {
    engine::RefPtr<SetAnimation> original = SetAnimation::create(m_skeleton, "spin", true);
    run(original->clone());
    stepFrames(1);
    EXPECT_EQ(trackZero(), "spin");
}

}  // namespace
