/*
 * Checks the two random sources behind one interface: a scripted one that repeats a given list,
 * and a seeded one whose values depend on nothing but the seed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ScriptedRandom.h"
#include "engine/core/SeededRandom.h"

namespace engine {
namespace {

// Works through the base class, so it serves both sources. It moves the source on, so a second
// call continues where the first ended.
std::vector<uint32_t> draw(RandomSource& random, int count) {
    std::vector<uint32_t> values;
    for (int i = 0; i < count; ++i)
        values.push_back(random.next());
    return values;
}

TEST(ScriptedRandomTest, AnswersInOrderAndCycles) {
    ScriptedRandom random({3, 1, 2});
    EXPECT_EQ(draw(random, 7), (std::vector<uint32_t>{3, 1, 2, 3, 1, 2, 3}));
}

TEST(ScriptedRandomTest, AnswersZeroWhenGivenNothing) {
    ScriptedRandom random({});
    EXPECT_EQ(draw(random, 2), (std::vector<uint32_t>{0, 0}));
}

TEST(ScriptedRandomTest, NewScriptStartsFromItsFirstValue) {
    ScriptedRandom random({3, 1, 2});
    // Uses up one value first: if the new script kept the old position, the first answer below
    // would be 8 instead of 9.
    random.next();
    random.script({9, 8});
    EXPECT_EQ(draw(random, 3), (std::vector<uint32_t>{9, 8, 9}));
}

TEST(SeededRandomTest, SameSeedSameValuesOtherSeedOtherValues) {
    SeededRandom first(7);
    SeededRandom again(7);
    SeededRandom other(8);
    const std::vector<uint32_t> values = draw(first, 16);
    EXPECT_EQ(draw(again, 16), values);
    EXPECT_NE(draw(other, 16), values);
}

TEST(SeededRandomTest, KnownFirstValueKeepsScriptedRunsStableAcrossBuilds) {
    SeededRandom random(0);
    // SplitMix64's first output for seed 0 is 0xE220A8397B1DCDAF; we answer its upper half.
    EXPECT_EQ(random.next(), 0xE220A839u);
}

TEST(SeededRandomTest, SpreadsOverSmallRanges) {
    // The fixed seed gives the same counts on each run. With 4000 draws over 4 values, 1000 each
    // are expected, and the spread of an even source is about 27, so a tolerance of 150 is wide.
    SeededRandom random(12345);
    int counts[4] = {};
    for (int i = 0; i < 4000; ++i)
        ++counts[random.next() % 4];
    for (int count : counts)
        EXPECT_NEAR(count, 1000, 150);
}

}  // namespace
}  // namespace engine
