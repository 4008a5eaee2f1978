#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "EatingLevelTest.h"

namespace {

using refreshments_testing::EatingLevelTest;
using refreshments_testing::frames;
using refreshments_testing::kFirstRequestFrame;

struct MoodCase {
    uint32_t draw;
    std::array<const char*, 5> firstSteps;  // pets 1 to 4, the girl
};

void PrintTo(const MoodCase& mood, std::ostream* out) {
    *out << "draw " << mood.draw;
}

class EatingMoodTest : public EatingLevelTest, public ::testing::WithParamInterface<MoodCase> {};

// The lowest three bits of the draw choose the mood.
TEST_P(EatingMoodTest, TheDrawGivesEverybodyTheMoodsFirstStep) {
    startLevel({GetParam().draw});
    stepFrames(1);
    for (int number = 1; number <= EatingCharacter::kCount; ++number)
        EXPECT_EQ(animationOf(number), GetParam().firstSteps.at(static_cast<size_t>(number - 1)))
            << "character " << number;
}

INSTANTIATE_TEST_SUITE_P(Moods, EatingMoodTest,
                         ::testing::Values(MoodCase{0, {"Happy", "Idle_Eb", "Left", "Down", "Up"}},
                                           MoodCase{10, {"Right", "Left", "Down", "Right", "idle"}},
                                           MoodCase{13, {"Down", "Up", "Up", "Down", "Right"}},
                                           MoodCase{6, {"Idle", "Left", "Right", "Up", "Left"}}));

struct RestartCase {
    int character;
    int kind;
    double reactionDelay;  // from the serving to the reaction that restarts the machine
};

void PrintTo(const RestartCase& restart, std::ostream* out) {
    *out << "kind " << restart.kind << " to character " << restart.character;
}

class EatingMachineTest : public EatingLevelTest, public ::testing::WithParamInterface<RestartCase> {};

// The girl's cheering, or her clapping after she has eaten, starts the machine's 4 s anew.
TEST_P(EatingMachineTest, TheGirlsReactionsPutTheNextMoodFourSecondsAfterThem) {
    // Every later draw is 7: pet 4 turns "Left" with each mood.
    startWithFirstRequest(GetParam().character, GetParam().kind, 7);
    stepToFrame(kFirstRequestFrame);
    EXPECT_EQ(animationOf(4), "Left");
    const uint64_t served = bringTo(GetParam().kind, GetParam().character);
    ASSERT_NE(served, 0u);
    const uint64_t nextMood = served + frames(GetParam().reactionDelay) + frames(4.0);
    stepToFrame(nextMood - 1);
    EXPECT_NE(animationOf(4), "Left");
    stepFrames(1);
    EXPECT_EQ(animationOf(4), "Left");
}

INSTANTIATE_TEST_SUITE_P(Reactions, EatingMachineTest,
                         ::testing::Values(RestartCase{1, FoodKind::kCake, 0},
                                           RestartCase{EatingCharacter::kGirl, FoodKind::kChocolate, 2.0}));

}  // namespace
