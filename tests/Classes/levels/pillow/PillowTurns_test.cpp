#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "PillowLevelTest.h"
#include "levels/pillow/PillowPet.h"
#include "levels/pillow/Pillow_View.h"
#include "skeleton/SkeletonNode.h"

namespace {

using pillow_testing::PillowLevelTest;

struct Turn {
    uint64_t startFrame;
    int pet;
    bool hit;  // 0.75 s into the turn
};

struct TurnsCase {
    const char* name;
    std::vector<uint32_t> randomValues;  // from the intro's draw on
    std::vector<Turn> turns;
};

void PrintTo(const TurnsCase& turnsCase, std::ostream* out) {
    *out << turnsCase.name;
}

class PillowTurnsTest : public PillowLevelTest, public ::testing::WithParamInterface<TurnsCase> {};

// The guided tap lands in frame 121 and the first turn comes 3.5 s later. After a turn without a hit the
// next comes 1.0 + 2.4 s (pets 1, 2) or 1.0 + 2.3 s (pets 3, 4) after it started, after a hit 1.0 + 3.4 s.
TEST_P(PillowTurnsTest, EachTurnComesWhenThePreviousOneSays) {
    startLevel(GetParam().randomValues);
    stepToFrame(120);
    tapHead(1);
    int previousPet = 0;
    for (const Turn& turn : GetParam().turns) {
        stepToFrame(turn.startFrame - 1);
        ASSERT_EQ(m_view->turnPet(), previousPet) << "turn at frame " << turn.startFrame;
        if (previousPet != 0) {
            EXPECT_EQ(m_view->pet(previousPet)->scale(), 0.0f);
            EXPECT_EQ(m_view->pet(previousPet)->position(), PillowPet::numbered(previousPet).downPoint);
        }
        stepFrames(1);
        ASSERT_EQ(m_view->turnPet(), turn.pet);
        if (turn.hit) {
            stepToFrame(turn.startFrame + 44);
            tapHead(turn.pet);
        }
        previousPet = turn.pet;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, PillowTurnsTest,
    ::testing::Values(
        TurnsCase{"NoHits", {0, 0, 0, 2, 5}, {{331, 1, false}, {535, 3, false}, {733, 2, false}}},
        TurnsCase{"HitThenMiss", {0, 0, 4, 0, 3, 1}, {{331, 1, true}, {595, 4, false}, {793, 2, false}}}),
    [](const ::testing::TestParamInfo<TurnsCase>& info) { return std::string(info.param.name); });

}  // namespace
