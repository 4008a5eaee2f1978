#include "levels/dressup/Charecter_Selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DressUpLevelTest.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "levels/dressup/CharacterRig.h"

namespace {

using dressup_testing::DressUpLevelTest;
using engine::Vec2;

class Charecter_SelectionTest : public DressUpLevelTest<Charecter_Selection> {
protected:
    // The raw scene changes recorded so far, used to show that none has happened yet.
    [[nodiscard]] std::vector<engine::Event> replaces() const { return eventsOfKind("replace"); }
};

TEST_F(Charecter_SelectionTest, FourPetsOnTheirChairsUnderTheTitleAndTheOpeningLineAfterATenthOfASecond) {
    startLevel({0});
    EXPECT_FLOAT_EQ(m_view->scaleX(), 0.8f);
    EXPECT_EQ(m_view->title()->fontName(), "GROBOLD");
    EXPECT_EQ(m_view->title()->dimensions(), engine::Size(550, 0));
    EXPECT_EQ(m_view->backSprite()->file(), "back.png");
    const std::vector<Vec2> chairs{{196, 297}, {406, 213}, {620, 299}, {837, 227}};
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(m_view->chair(i)->position(), chairs.at(static_cast<size_t>(i - 1)));
    EXPECT_EQ(m_view->chair(2)->file(), "DressUp_Sele_chair_Cross.png");
    stepToFrame(frames(1.0));
    // The whole list from frame 0 is compared, so a second sound within the first second would
    // fail the test.
    EXPECT_EQ(effectsFrom(0),
              (std::vector<PlayedEffect>{{frames(0.1), "CHOOSE YOUR FAVORITE CHARACTER.mp3"}}));
}

// Each pet's square is 100 points wide about its selection point; between them nothing. (Taps come back from
// window pixels rounded, so the points keep a point off the edges.)
TEST_F(Charecter_SelectionTest, ATapChoosesThePetWhoseSquareHoldsItAndATapBesideThemDoesNothing) {
    struct Case {
        Vec2 point;
        int chosen;
    };
    // The squares reach 50 points from their centre. For pet 1 at (808, 345), 759 and 857 are 49
    // away and hit, while 860 is 52 away and misses. (730, 360) falls in the gap between pet 2,
    // which ends at 701, and pet 1, which begins at 758.
    const std::vector<Case> cases{
        {{808, 345}, 1}, {{759, 296}, 1}, {{857, 394}, 1}, {{651, 375}, 2}, {{700, 424}, 2},
        {{372, 320}, 3}, {{323, 369}, 3}, {{200, 404}, 4}, {{151, 453}, 4}, {{730, 360}, 0},
        {{860, 345}, 0}, {{372, 268}, 0}, {{512, 600}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("at " + std::to_string(c.point.x) + ", " + std::to_string(c.point.y));
        // The global outlives the scene, so without this a miss would still show the pet chosen in
        // the case before.
        Selected_Char = 0;
        startLevel({0});
        stepFrames(1);
        tap(c.point);
        EXPECT_EQ(Selected_Char, c.chosen);
        // A hit turns touches off, which keeps the first choice; a miss must leave them on for
        // another try.
        EXPECT_EQ(m_view->isTouchEnabled(), c.chosen == 0);
    }
}

TEST_F(Charecter_SelectionTest, AChosenPetBurstsAndTheDressUpOpensHalfASecondLaterThroughALongFade) {
    startLevel({0});
    stepToFrame(frames(1.0));
    const uint64_t tapFrame = frame() + 1;
    tap(m_view->selectionPoint(3));
    EXPECT_EQ(Selected_Char, 3);
    EXPECT_EQ(effectFilesFrom(tapFrame), std::vector<std::string>{"particle 1.mp3"});
    EXPECT_TRUE(showsBurst("ToolCompleteParticle1.plist", m_view->selectionPoint(3)));
    EXPECT_FALSE(m_view->isKeyboardEnabled());

    tap(m_view->selectionPoint(1));
    stepToFrame(tapFrame + frames(0.5) - 1);
    EXPECT_EQ(Selected_Char, 3) << "the first choice holds";
    EXPECT_TRUE(replaces().empty());
    stepFrames(1);
    EXPECT_EQ(replacements(), std::vector<std::string>{"DressUp_View"});
    EXPECT_DOUBLE_EQ(lastFade(), 1.5);
}

// The layer's own key handling goes off with the choice; the scene's own listener still hears the key.
TEST_F(Charecter_SelectionTest, TheBackKeyAfterAPetIsChosenLeavesForTheLevelSelectionInstead) {
    startLevel({0});
    stepToFrame(frames(1.0));
    tap(m_view->selectionPoint(2));
    EXPECT_FALSE(m_view->isKeyboardEnabled());
    queueBackKey();
    stepFrames(1);
    EXPECT_EQ(replacements(), std::vector<std::string>{"Level_Selection"});
    EXPECT_DOUBLE_EQ(lastFade(), 1.0);
    stepFrames(frames(2.0));
    EXPECT_EQ(replacements(), std::vector<std::string>{"Level_Selection"}) << "the dress-up never opens";
}

TEST_F(Charecter_SelectionTest, TheBackButtonAndTheBackKeyLeaveForTheLevelSelection) {
    struct Case {
        bool byKey;
        std::vector<std::string> sounds;
    };
    // Both ways out stop the effects, but the button adds its click sound.
    for (const Case& c :
         {Case{false, {"effects:stop_all", "play:Other button.mp3"}}, Case{true, {"effects:stop_all"}}}) {
        SCOPED_TRACE(c.byKey ? "key" : "button");
        startLevel({0});
        stepFrames(frames(0.5));
        // Drops the opening line played at 0.1 s, so that the sounds compared below come from
        // leaving.
        m_events.clear();
        if (c.byKey) {
            queueBackKey();
            stepFrames(1);
        } else {
            tap(m_view->backSprite()->position());
        }
        EXPECT_EQ(soundCalls(), c.sounds);
        EXPECT_EQ(replacements(), std::vector<std::string>{"Level_Selection"});
        EXPECT_DOUBLE_EQ(lastFade(), 1.0);
        EXPECT_FALSE(m_view->isKeyboardEnabled());
        EXPECT_EQ(Selected_Char, 0);
        // Outlasts the fade of one second before the next case opens its scene.
        stepFrames(frames(1.5));
    }
}

TEST_F(Charecter_SelectionTest, EveryPetQueuesItsOwnExpressionEverySecondBehindWhatPlays) {
    // One draw a pet a second, pets 1 to 4: Happy, Happy_Eb, Idle, Idle_Eb (by AND 3), then all Idle.
    startLevel({4, 1, 6, 7, 2, 2, 2, 2});
    const CharacterRig& first = m_view->rig(1);
    // A looping entry of its own, whose loop ends at 1.5 s: the draw of 1.0 s waits behind it.
    stepToFrame(frames(0.5));
    first.skeleton->setAnimation(1, "Idle_Eb", true);
    // Expressions run on track 1; this entry on track 0 shows that a draw leaves the other track
    // alone.
    first.skeleton->setAnimation(0, "Happy", true);
    stepToFrame(frames(1.0) + 1);
    EXPECT_EQ(expressionOf(first.skeleton), "Idle_Eb");
    EXPECT_EQ(first.skeleton->currentAnimationNames().at(0), "Happy") << "track 0 plays on";
    // The draws 4, 1, 6 and 7 AND 3 give 0, 1, 2 and 3. The loop begins with pet 2 because the
    // Happy of pet 1 is still waiting behind the entry set above and is checked after 1.5 s.
    const std::vector<std::string> drawn{"Happy", "Happy_Eb", "Idle", "Idle_Eb"};
    for (int character = 2; character <= 4; ++character)
        EXPECT_EQ(expressionOf(m_view->rig(character).skeleton),
                  drawn.at(static_cast<size_t>(character - 1)));
    EXPECT_EQ(expressionOf(m_view->rig(3).skeletonBack), "Idle");
    stepToFrame(frames(1.5) + 1);
    EXPECT_EQ(expressionOf(first.skeleton), "Happy");
}

TEST_F(Charecter_SelectionTest, ComingBackShowsTheOutfitsChosenEarlierInThisRun) {
    // Numbers are dress, cap and goggles, with 0 for nothing. Pet 1 wears just cap 2 and so keeps
    // its plain dress; pet 4 wears dress 3 and goggles 1, which hides the plain one.
    Outfit{{0, 2, 0}}.store(1);
    Outfit{{3, 0, 1}}.store(4);
    startLevel({0});
    const CharacterRig& capOnly = m_view->rig(1);
    EXPECT_FLOAT_EQ(capOnly.defaultDress->scaleX(), 0.5f);
    EXPECT_EQ(capOnly.dress, nullptr);
    EXPECT_EQ(capOnly.goggles, nullptr);
    ASSERT_NE(capOnly.cap, nullptr);
    EXPECT_EQ(capOnly.cap->file(), "char1_use_cap_2.png");
    const CharacterRig& dressed = m_view->rig(4);
    EXPECT_EQ(dressed.defaultDress->scaleX(), 0.0f);
    EXPECT_EQ(dressed.dress->file(), "char4_use_dress_3.png");
    EXPECT_EQ(dressed.goggles->file(), "char4_use_goggles_1.png");
    EXPECT_EQ(dressed.cap, nullptr);
    // These two keep the empty outfits stored by the fixture, so one pet's clothes must not turn
    // up on another.
    for (int character : {2, 3})
        EXPECT_EQ(m_view->rig(character).dress, nullptr);
}

}  // namespace
