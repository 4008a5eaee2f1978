/*
 * Checks that the clock turns uneven real time into whole game steps, carrying fractions over from
 * call to call and limiting how many steps one call may return.
 */
#include "runner/FixedStepClock.h"

#include <gtest/gtest.h>

namespace runner {
namespace {

int stepsOver(FixedStepClock& clock, int ticks, double tickSeconds) {
    int steps = 0;
    for (int i = 0; i < ticks; ++i)
        steps += clock.advance(tickSeconds);
    return steps;
}

TEST(FixedStepClock, GameTimeFollowsRealTimeWhateverTheTickRate) {
    FixedStepClock clock;
    EXPECT_EQ(stepsOver(clock, 60, 1.0 / 60), 60);
    EXPECT_EQ(stepsOver(clock, 144, 1.0 / 144), 60);
    EXPECT_EQ(stepsOver(clock, 30, 1.0 / 30), 60);
}

TEST(FixedStepClock, CatchesUpAtMostTheCapAfterAStall) {
    FixedStepClock clock({1.0 / 60, 5});
    // Two seconds are 120 steps, but 5 are returned and the rest dropped, so two half steps then
    // give 0 and 1.
    EXPECT_EQ(clock.advance(2.0), 5);
    EXPECT_EQ(clock.advance(1.0 / 120), 0);
    EXPECT_EQ(clock.advance(1.0 / 120), 1);
    EXPECT_EQ(clock.advance(-1.0), 0);
}

TEST(FixedStepClock, AStallTooLongToCountStillCatchesUpOnlyTheCap) {
    FixedStepClock clock({1.0 / 60, 5});
    EXPECT_EQ(clock.advance(1e12), 5);
    EXPECT_EQ(clock.advance(1.0 / 60), 1);
}

}  // namespace
}  // namespace runner
