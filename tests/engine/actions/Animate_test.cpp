/*
 * Checks that an Animate shows the frames of its Animation on a sprite at the right times, and
 * what the sprite shows afterwards. The fixture writes small images and makes a sprite; animateOf
 * builds an action from them and play steps it by hand, noting the file shown after each step. One
 * test runs the action through the director instead, where the frames are stepped and the action
 * is stopped for it.
 */
#include "engine/actions/Animate.h"

#include <gtest/gtest.h>

#include "engine/actions/Animation.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TempAssets.h"

namespace engine {
namespace {

// The time of one step at 60 frames a second, so a delay of 0.1 s lasts 6 steps.
constexpr float kFrame = 1.0f / 60;

// Each frame's image has its own width, so a sprite's size tells which frame it shows.
class AnimateTest : public testing::TempAssets {
protected:
    // The frames are 10, 20 and 30 wide and the original is 5 by 5. The images must be written
    // before the sprite is made from one of them.
    AnimateTest() {
        for (int i = 0; i < 3; ++i)
            writeImage(frameFile(i), 10 * (i + 1), 10);
        writeImage("original.png", 5, 5);
        m_sprite = Sprite::create("original.png");
    }

    static std::string frameFile(int index) { return "frame" + std::to_string(index) + ".png"; }

    // Takes at most 3 frames, as the constructor writes no more images than that. The total time
    // is frames times loops times delay.
    RefPtr<Animate> animateOf(unsigned frames, float delay, unsigned loops, bool restore) {
        Animation* animation = Animation::create({}, delay, loops);
        for (unsigned i = 0; i < frames; ++i)
            animation->addFrame(frameFile(static_cast<int>(i)));
        animation->setRestoreOriginalFrame(restore);
        return Animate::create(animation);
    }

    // Steps once per frame, the first step being the one right after the start; returns the file shown
    // after each step.
    std::vector<std::string> play(Animate& animate, int steps) {
        std::vector<std::string> shown;
        // Stops early when the action is done, so the length of the result is the number of steps
        // the action took, and a large count of steps plays it to its end.
        for (int i = 0; i < steps && !animate.isDone(); ++i) {
            animate.step(kFrame);
            shown.push_back(m_sprite->file());
        }
        return shown;
    }

    RefPtr<Sprite> m_sprite;
};

TEST_F(AnimateTest, ShowsEachFrameFromItsTimeAndEndsAfterAllFramesOfAllLoops) {
    struct Case {
        unsigned frames;
        float delay;
        unsigned loops;
        std::vector<std::pair<int, int>> stepAndFrame;  // 1-based step, frame shown after it
        int lastStep;
    };
    // Step n comes at (n - 1) / 60 s. With a delay of 0.1 s, step 7 is at 0.1 s and shows frame 1,
    // step 13 frame 2, and step 19 ends the three frames. Two frames in two loops show frame 0
    // again from step 13 and end at step 25. Delays of 0.001 s are shorter than a step: the second
    // step passes both and must still end on the last frame.
    const Case cases[] = {
        {3, 0.1f, 1, {{1, 0}, {6, 0}, {7, 1}, {12, 1}, {13, 2}, {19, 2}}, 19},
        {2, 0.1f, 2, {{1, 0}, {7, 1}, {12, 1}, {13, 0}, {19, 1}, {25, 1}}, 25},
        {2, 0.001f, 1, {{1, 0}, {2, 1}}, 2},
        {1, 0.1f, 1, {{1, 0}, {7, 0}}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.frames) + " frames, loops " +
                     ::testing::PrintToString(c.loops));
        RefPtr<Animate> animate = animateOf(c.frames, c.delay, c.loops, false);
        EXPECT_FLOAT_EQ(animate->duration(), static_cast<float>(c.frames * c.loops) * c.delay);
        animate->startWithTarget(m_sprite.get());
        const std::vector<std::string> shown = play(*animate, 100);
        ASSERT_EQ(static_cast<int>(shown.size()), c.lastStep);
        for (const auto& [step, frame] : c.stepAndFrame)
            EXPECT_EQ(shown[static_cast<size_t>(step - 1)], frameFile(frame)) << "after step " << step;
        // Without restoring, stop must leave the sprite as the last step left it.
        animate->stop();
        EXPECT_EQ(m_sprite->file(), shown.back()) << "keeps the last frame";
    }
}

TEST_F(AnimateTest, SwappingAFrameResetsTheSpriteSizeAndKeepsItsTransform) {
    m_sprite->setPosition(100, 50);
    m_sprite->setScale(2);
    RefPtr<Animate> animate = animateOf(3, 0.1f, 1, false);
    animate->startWithTarget(m_sprite.get());
    // Step 7 is the first to show the second frame, which is 20 by 10.
    play(*animate, 7);
    EXPECT_EQ(m_sprite->contentSize(), Size(20, 10));
    EXPECT_EQ(m_sprite->position(), Vec2(100, 50));
    EXPECT_EQ(m_sprite->scale(), 2);
}

TEST_F(AnimateTest, RestoresTheOriginalImageWhenItEndsOrIsStoppedEarly) {
    // 100 steps let the action end by itself after 19; 3 steps leave it in its first frame.
    for (const int steps : {100, 3}) {
        SCOPED_TRACE(steps);
        RefPtr<Animate> animate = animateOf(3, 0.1f, 1, true);
        animate->startWithTarget(m_sprite.get());
        play(*animate, steps);
        // Reaching the end does not restore anything yet. The original comes back in stop, which
        // is why both ways of ending behave alike.
        EXPECT_NE(m_sprite->file(), "original.png");
        animate->stop();
        EXPECT_EQ(m_sprite->file(), "original.png");
        EXPECT_EQ(m_sprite->contentSize(), Size(5, 5));
    }
}

TEST_F(AnimateTest, RunsOnASpriteOfTheRunningSceneFromTheNextFrame) {
    Director& director = m_engine->director();
    Scene* scene = Scene::create();
    scene->addChild(m_sprite.get());
    director.runWithScene(scene);
    m_sprite->runAction(animateOf(3, 0.1f, 1, true).get());
    std::vector<std::string> shown;
    // The action was started in frame 0 and first steps in frame 1, so shown[i] belongs to frame i
    // + 1. Index 6 is frame 7, the first at 0.1 s.
    for (int frame = 1; frame <= 20; ++frame) {
        director.step(kFrame);
        shown.push_back(m_sprite->file());
    }
    EXPECT_EQ(shown[0], frameFile(0));
    EXPECT_EQ(shown[5], frameFile(0));
    EXPECT_EQ(shown[6], frameFile(1));
    EXPECT_EQ(shown[12], frameFile(2));
    EXPECT_EQ(shown[18], "original.png") << "restored when it ends in frame 19";
    EXPECT_EQ(m_sprite->numberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, PlaysFramesGivenAsImages) {
    RefPtr<Sprite> source = Sprite::create("frame2.png");
    Animation* animation = Animation::createWithImages({source->image()}, 0.1f);
    animation->setRestoreOriginalFrame(true);
    RefPtr<Animate> animate = Animate::create(animation);
    animate->startWithTarget(m_sprite.get());
    play(*animate, 1);
    // The frame was given as an image, so the images are compared and not the file names.
    EXPECT_EQ(m_sprite->image(), source->image());
    animate->stop();
    EXPECT_EQ(m_sprite->file(), "original.png");
}

TEST_F(AnimateTest, ACloneSharesTheAnimationAndStartsAfresh) {
    RefPtr<Animate> animate = animateOf(3, 0.1f, 1, false);
    RefPtr<Animate> copy = animate->clone();
    // The frames are shared between the copies, while the progress belongs to each action.
    EXPECT_EQ(copy->animation(), animate->animation());
    EXPECT_EQ(copy->duration(), animate->duration());
    copy->startWithTarget(m_sprite.get());
    // Three frames of 6 steps, and the first step that adds no time.
    EXPECT_EQ(play(*copy, 100).size(), 19u);
}

TEST_F(AnimateTest, LeavesANodeThatIsNoSpriteAlone) {
    RefPtr<Node> node = Node::create();
    RefPtr<Animate> animate = animateOf(3, 0.1f, 1, true);
    // Restoring is switched on so that start, updates and stop each meet a target that has no
    // image to read or set.
    animate->startWithTarget(node.get());
    for (int i = 0; i < 19; ++i)
        animate->step(kFrame);
    EXPECT_TRUE(animate->isDone());
    animate->stop();
}

}  // namespace
}  // namespace engine
