/*
 * Checks the opening of the pillow fight: the two spoken lines, the hint that leads to a first
 * guided tap, and the hand-over to the counted turns. The guided tap is accepted only once pet 1's
 * hit area has arrived. It then plays like a real hit but leaves score and progress at zero, and
 * the first turn starts 3.5 s later. Taps land in the frame after the current one, before its
 * actions run.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "PillowLevelTest.h"
#include "levels/pillow/Pillow_View.h"
#include "skeleton/SkeletonNode.h"

namespace {

using pillow_testing::frames;
using pillow_testing::PillowLevelTest;
using pillow_testing::PlayedEffect;

struct IntroCase {
    uint32_t draw;
    const char* opening;
};

// GoogleTest finds this by the argument's type and uses it to name the parameter in its output. It
// must stay in the same namespace as IntroCase, or the raw bytes are printed instead.
void PrintTo(const IntroCase& introCase, std::ostream* out) {
    *out << "draw " << introCase.draw;
}

class PillowIntroTest : public PillowLevelTest, public ::testing::WithParamInterface<IntroCase> {};

TEST_P(PillowIntroTest, TheDrawChoosesTheOpeningLineAndTheRequestFollows) {
    startLevel({GetParam().draw});
    stepToFrame(frames(5.0));
    // At 60 frames a second the lines fall in frames 61 and 211. The lists are compared whole, so
    // any other sound in the first 5 s fails the test.
    const std::vector<PlayedEffect> expected{{frames(1.0) + 1, GetParam().opening},
                                             {frames(3.5) + 1, "YOU NEED TO HIT THE PET.mp3"}};
    EXPECT_EQ(effectsFrom(0), expected);
}

INSTANTIATE_TEST_SUITE_P(EvenAndOdd, PillowIntroTest,
                         ::testing::Values(IntroCase{0, "LET'S PLAY AN INTERESTING GAME.mp3"},
                                           IntroCase{7, "WE ARE GOING TO PLAY A PILLOW FIGHT .mp3"}));

class PillowGuidedHitTest : public PillowLevelTest {
protected:
    // Pet 1's hit area arrives 0.51 s after the hint starts at 1.0 s: in the actions of frame 92.
    static constexpr uint64_t kHitAreaFrame = 92;
    // A point well off the pet's head, for a tap that must hit nothing.
    const engine::Vec2 kAway{512, 650};
};

TEST_F(PillowGuidedHitTest, TapsBeforeTheHitAreaArrivesOrAwayFromItDoNothing) {
    startLevel({0, 5});
    stepToFrame(frames(1.2));
    tapHead(1);
    EXPECT_EQ(spriteShowing("Round_Indication.png"), nullptr);
    // The tap lands in frame 92 itself, ahead of the actions that bring the hit area, so it is the
    // last one refused. The ring already shows by then, so its presence does not mean that the pet
    // can be hit.
    stepToFrame(kHitAreaFrame - 1);
    tapHead(1);
    ASSERT_NE(spriteShowing("Round_Indication.png"), nullptr);
    // The area has arrived by now, so this tap is refused for its place and not for its time.
    tap(kAway);

    EXPECT_TRUE(effectsFrom(frames(1.2)).empty());
    EXPECT_TRUE(m_view->isGuidedHitPending());
    EXPECT_EQ(m_view->pillowSprite()->position(), engine::Vec2(700, 259));
    EXPECT_EQ(childrenOfType("ParticleSystem"), 0u);
    for (const engine::Label* label : labels())
        EXPECT_EQ(label->numberOfRunningActions(), 0u);
}

TEST_F(PillowGuidedHitTest, TheGuidedTapKnocksPetOneWithoutCountingAndStartsTheTurns) {
    startLevel({0, 5});
    // One frame later than the refused tap above: this one lands in frame 93.
    stepToFrame(kHitAreaFrame);
    tapHead(1);
    // Read after the tap, which has already stepped, so it needs no + 1.
    const uint64_t tapFrame = frame();

    EXPECT_EQ(effectFilesFrom(tapFrame),
              (std::vector<std::string>{"PILLO HIT.mp3", "LOVELY .mp3", "head shake.mp3"}));
    EXPECT_FALSE(m_view->isGuidedHitPending());
    EXPECT_EQ(m_view->countedHits(), 0);
    EXPECT_EQ(m_view->progressPercentage(), 0.0f);
    // The ring's sprite stays in the scene, scaled to nothing and without actions, so it is still
    // found by its picture.
    const engine::Sprite* ring = spriteShowing("Round_Indication.png");
    EXPECT_EQ(ring->scale(), 0.0f);
    EXPECT_EQ(ring->numberOfRunningActions(), 0u);
    skeleton::SkeletonNode* pet = m_view->pet(1);
    EXPECT_EQ(pet->currentAnimationNames().at(1), "Pillow_Fight");
    EXPECT_GT(labels().at(0)->numberOfRunningActions(), 0u);

    stepToFrame(tapFrame + frames(0.5));
    EXPECT_EQ(m_view->pillowSprite()->position(), engine::Vec2(322, 271));
    EXPECT_TRUE(m_view->pillowSprite()->isFlippedX());
    stepToFrame(tapFrame + frames(1.6));
    EXPECT_EQ(pet->scale(), 0.0f);
    EXPECT_EQ(pet->position(), engine::Vec2(240, 100));

    // At 60 frames a second the turn starts exactly 210 frames after the tap. Until then turnPet
    // is 0, meaning that no pet has its turn.
    stepToFrame(tapFrame + frames(3.5) - 1);
    EXPECT_EQ(m_view->turnPet(), 0);
    stepFrames(1);
    EXPECT_EQ(m_view->turnPet(), 1);
    EXPECT_EQ(pet->currentAnimationNames().at(1), "Happy_EB");
}

}  // namespace
