/*
 * Steps the eating level frame by frame through the shared EatingLevelTest fixture and checks its
 * first request, the way its pets face, its refusal of early food and its back key. A test starts
 * the level, steps to an absolute frame number, then reads scales, positions and the logged sounds
 * and scene changes. Because the frame numbers are absolute, the steps within a test have to run
 * forward in order.
 */
#include "levels/refreshments/View3_Eating_View.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EatingLevelTest.h"
#include "core/Globals.h"
#include "engine/scene/Sprite.h"

namespace {

using refreshments_testing::EatingLevelTest;
using refreshments_testing::Files;
using refreshments_testing::frames;
using refreshments_testing::kFirstRequestFrame;
using refreshments_testing::PlayedEffect;

using EatingViewTest = EatingLevelTest;

TEST_F(EatingViewTest, TheFirstRequestOpensAt4SecondsWithTheHintHandGuidingFromTheFoodToTheMouth) {
    // Pet 4 asks for a sandwich.
    startWithFirstRequest(4, FoodKind::kSandwich);
    const engine::Sprite* hand = requests().hintSprite();
    // Stopping one frame short lets the single step further down pin the opening to its exact
    // frame.
    stepToFrame(kFirstRequestFrame - 1);
    for (int number = 1; number <= EatingCharacter::kCount; ++number)
        EXPECT_EQ(requests().bubble(number)->scale(), 0.0f) << "bubble " << number;
    EXPECT_EQ(hand->scale(), 0.0f);
    // The list starts at frame 0, so it also proves that no other effect has played yet. The outer
    // parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(effectsFrom(0),
              (std::vector<PlayedEffect>{{frames(1.0), "TIME TO HAVE SOME REFRESHMENTS.mp3"}}));

    stepFrames(1);
    EXPECT_EQ(effectFilesFrom(kFirstRequestFrame), Files{"thinking bubble.mp3"});
    EXPECT_EQ(requests().wantedKind(4), FoodKind::kSandwich);
    EXPECT_EQ(requests().requestedKind(), FoodKind::kSandwich);
    expectAt(hand, FoodKind::numbered(FoodKind::kSandwich).hintPoint);
    // After half a second bubble 4 is full size and the hand has reached 0.6, yet the hand has
    // already left the food: it grows and glides at the same time.
    stepToFrame(kFirstRequestFrame + frames(0.5) + 1);
    EXPECT_FLOAT_EQ(requests().bubble(4)->scale(), 1.0f);
    EXPECT_EQ(requests().bubblePicture(4)->file(), "view3_popup4.png");
    EXPECT_FLOAT_EQ(hand->scale(), 0.6f);
    EXPECT_GT(hand->position().distance(FoodKind::numbered(FoodKind::kSandwich).hintPoint), 1.0f);
    // Near the mouth the glide ends, the hand hides and jumps back, all in one frame, and grows again.
    stepToFrame(kFirstRequestFrame + frames(1.0) + 1);
    EXPECT_LT(hand->position().distance(EatingCharacter::numbered(4).mouthHintPoint), 2.0f);
    stepFrames(1);
    expectAt(hand, FoodKind::numbered(FoodKind::kSandwich).hintPoint);
    for (int number = 1; number <= EatingCharacter::kCount; ++number)
        EXPECT_FLOAT_EQ(requests().bubble(number)->scale(), number == 4 ? 1.0f : 0.0f) << "bubble " << number;
}

TEST_F(EatingViewTest, PetsOneAndTwoFaceTheOtherWay) {
    startLevel({0});
    // A negative scaleX mirrors a picture, so pets 1 and 2 must have one and pets 3 and 4 must
    // not.
    for (int number = 1; number <= 4; ++number)
        EXPECT_EQ(character(number)->scaleX() < 0, number <= 2) << "pet " << number;
    EXPECT_GT(character(EatingCharacter::kGirl)->scaleX(), 0.0f);
}

// The bubbles' first wishes, all cupcakes here, are drawn while building, but no bubble asks before the
// first request.
TEST_F(EatingViewTest, NothingIsServedBeforeTheFirstRequest) {
    startLevel({2});
    for (const int number : {1, 3, 5}) {
        stepToFrame(frame() + frames(1.0));
        EXPECT_EQ(bringTo(FoodKind::kCupcake, number), 0u) << "character " << number;
    }
    stepToFrame(kFirstRequestFrame - 1);
    EXPECT_EQ(requests().servings(), 0);
    EXPECT_EQ(eatingBursts(), 0u);
    // Character 3 now wants the very food it was refused above, so the refusal came from the
    // timing and not from a wrong food.
    stepFrames(1);
    EXPECT_EQ(requests().wantedKind(3), FoodKind::kCupcake);
}

class EatingBackKeyTest : public EatingLevelTest, public ::testing::WithParamInterface<int> {};

// Before the layer's own key handling is on, 3 s in, its key listener hears the key.
TEST_P(EatingBackKeyTest, TheBackKeyLeavesOnceForTheLevelSelection) {
    startLevel({0});
    stepToFrame(static_cast<uint64_t>(GetParam()));
    // Both keys wait for the same frame, so the second must add neither another replacement nor
    // another stop.
    queueBackKey();
    queueBackKey();
    stepFrames(1);

    EXPECT_EQ(replacements(), std::vector<std::string>{"Level_Selection"});
    EXPECT_DOUBLE_EQ(lastFade(), 1.0);
    // The assert ends the test on any other count, because front() must not be called on an empty
    // list.
    ASSERT_EQ(eventsOfKind("effects").size(), 1u);
    EXPECT_EQ(std::get<std::string>(*eventsOfKind("effects").front().field("action")), "stop_all");
    // One second covers the fade, after which neither global may still point to something.
    stepFrames(frames(1.0));
    EXPECT_EQ(Settingeating, nullptr);
    EXPECT_EQ(View3_Particle, nullptr);
}

// At 60 frames a second, 3 s is frame 180: 1 and 150 fall before the layer's own key handling, 400
// after it.
INSTANTIATE_TEST_SUITE_P(EarlyAndLate, EatingBackKeyTest, ::testing::Values(1, 150, 400));

}  // namespace
