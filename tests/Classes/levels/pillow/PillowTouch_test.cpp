#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PillowLevelTest.h"
#include "core/Globals.h"
#include "engine/scene/Menu.h"
#include "levels/pillow/Pillow_View.h"
#include "menus/SettingPanel.h"

namespace {

using pillow_testing::frames;
using pillow_testing::PillowLevelTest;

using Files = std::vector<std::string>;

// The guided tap lands in frame 121; the first counted turn starts 3.5 s later.
constexpr uint64_t kGuidedTapFrame = 121;
constexpr uint64_t kFirstTurnFrame = kGuidedTapFrame + 210;
const engine::Vec2 kMissA{512, 650};
const engine::Vec2 kMissB{150, 650};
const engine::Vec2 kRestRight{706, 257};

class PillowTouchTest : public PillowLevelTest {
protected:
    void startAfterGuidedHit(std::vector<uint32_t> randomValues) {
        startLevel(std::move(randomValues));
        stepToFrame(kGuidedTapFrame - 1);
        tapHead(1);
    }
    // What a tap delivered in the given frame is heard to play.
    Files tapInFrame(uint64_t deliveryFrame, engine::Vec2 point) {
        stepToFrame(deliveryFrame - 1);
        tap(point);
        return effectFilesFrom(deliveryFrame);
    }
    [[nodiscard]] engine::Label* missedLabel() const { return labels().at(1); }
};

TEST_F(PillowTouchTest, MissesSwingThePillowAndSayALineAtMostOnceIn2Point3Seconds) {
    // Intro, guided line, first miss line, the turn's pet (2), second miss line.
    startAfterGuidedHit({0, 0, 3, 1, 5});

    EXPECT_EQ(tapInFrame(150, kMissA), Files{"PILLO HIT.mp3"}) << "GREAT still pops";
    EXPECT_NE(m_view->pillowSprite()->position(), kMissA);
    EXPECT_FALSE(showsFeathersAt(kMissA));

    EXPECT_EQ(tapInFrame(200, kMissA), (Files{"PILLO HIT.mp3", "TRY  AGAIN .mp3"}));
    expectAt(m_view->pillowSprite(), kMissA);
    EXPECT_TRUE(showsFeathersAt(m_view->pillowSprite()->position()));
    EXPECT_GT(missedLabel()->numberOfRunningActions(), 0u);

    EXPECT_EQ(tapInFrame(260, kMissB), Files{"PILLO HIT.mp3"});
    expectAt(m_view->pillowSprite(), kMissB);
    EXPECT_TRUE(showsFeathersAt(m_view->pillowSprite()->position()));
    stepToFrame(200 + frames(1.2) + 1);
    EXPECT_EQ(missedLabel()->numberOfRunningActions(), 0u) << "the second miss does not restart the pop";

    EXPECT_EQ(tapInFrame(200 + frames(2.3), kMissA), Files{"PILLO HIT.mp3"});
    EXPECT_EQ(tapInFrame(200 + frames(2.3) + 1, kMissB), (Files{"PILLO HIT.mp3", "TAKE A PROPER AIM .mp3"}));
    stepToFrame(frame() + frames(1.0) + 1);
    expectAt(m_view->pillowSprite(), kRestRight);
    EXPECT_FALSE(m_view->pillowSprite()->isFlippedX());
}

TEST_F(PillowTouchTest, AHitCutsTheMissPopShort) {
    startAfterGuidedHit({0, 0, 1, 1, 0});
    tapInFrame(kFirstTurnFrame + 40, kMissA);
    ASSERT_GT(missedLabel()->numberOfRunningActions(), 0u);
    tapHead(2);
    EXPECT_EQ(m_view->countedHits(), 1);
    EXPECT_EQ(missedLabel()->numberOfRunningActions(), 0u);
    EXPECT_EQ(missedLabel()->scale(), 0.0f);
}

// The hit lands while the miss's swing home is still to come: the pillow goes to the hit pet's sofa.
TEST_F(PillowTouchTest, AHitRightAfterAMissSendsThePillowToThePetsSofa) {
    // Intro, guided line, the turn's pet (1), the miss line, the hit's line.
    startAfterGuidedHit({0, 0, 0, 0, 0});
    tapInFrame(kFirstTurnFrame + 10, kMissA);
    tapInFrame(kFirstTurnFrame + 33, PillowPet::numbered(1).headPoint);
    ASSERT_EQ(m_view->countedHits(), 1);
    stepToFrame(frame() + frames(1.5));
    expectAt(m_view->pillowSprite(), {322, 271});
    EXPECT_TRUE(m_view->pillowSprite()->isFlippedX());
}

// A finger that lifts, or a touch the host takes back.
class PillowDragTest : public PillowTouchTest, public ::testing::WithParamInterface<engine::TouchPhase> {};

TEST_P(PillowDragTest, DraggingThePillowHidesThePanelUntilTheTouchEnds) {
    startAfterGuidedHit({0, 0, 0, 0});
    stepToFrame(150);
    touch(engine::TouchPhase::Began, m_view->pillowSprite()->position());
    stepFrames(1);
    EXPECT_EQ(effectFilesFrom(frame()), Files{"Tap button.mp3"});
    EXPECT_FALSE(Settingpillow->menu()->isVisible());

    const engine::Vec2 head = PillowPet::numbered(1).headPoint;
    touch(engine::TouchPhase::Moved, head);
    stepFrames(1);
    expectAt(m_view->pillowSprite(), head);
    touch(GetParam(), head);
    stepFrames(1);
    EXPECT_TRUE(Settingpillow->menu()->isVisible());
    EXPECT_EQ(effectFilesFrom(151), Files{"Tap button.mp3"});
}

INSTANTIATE_TEST_SUITE_P(EndedOrCancelled, PillowDragTest,
                         ::testing::Values(engine::TouchPhase::Ended, engine::TouchPhase::Cancelled));

// A finger on the panel and another touch beginning elsewhere, with the same id (a lost mouse-up) or as a
// second finger: either way the panel still answers, and the child can leave the level through it.
class PillowLostTouchTest : public PillowTouchTest, public ::testing::WithParamInterface<int> {};

TEST_P(PillowLostTouchTest, ThePanelStillLeadsOutAfterATouchWhoseEndNeverCame) {
    startAfterGuidedHit({0, 0, 0, 0});
    stepToFrame(150);
    touchWindow(engine::TouchPhase::Began, kPanelGear);
    stepFrames(1);
    touchWindow(engine::TouchPhase::Began, {500, 500}, GetParam());
    stepFrames(1);
    touchWindow(engine::TouchPhase::Ended, {500, 500}, GetParam());
    stepFrames(60);
    leaveThroughThePanel();
    EXPECT_EQ(eventsOfKind("replace").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(SameIdOrSecondFinger, PillowLostTouchTest, ::testing::Values(0, 1));

TEST_F(PillowTouchTest, ATapOnThePillowInsideTheHitAreaIsAHit) {
    startAfterGuidedHit({0, 0, 0, 0});
    stepToFrame(150);
    const engine::Vec2 head = PillowPet::numbered(1).headPoint;
    touch(engine::TouchPhase::Began, m_view->pillowSprite()->position());
    touch(engine::TouchPhase::Moved, head);
    touch(engine::TouchPhase::Ended, head);
    stepFrames(1);

    const Files heard = tapInFrame(kFirstTurnFrame + 45, head);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), "PILLO HIT.mp3");
    EXPECT_EQ(m_view->countedHits(), 1);
}

}  // namespace
