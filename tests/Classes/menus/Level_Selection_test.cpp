/*
 * Checks the level selection's timing and its ways out: the boards' pop-in, the tap that opens a
 * level, the home button and the back key. The tests open the screen, step a counted number of
 * frames at 60 a second, tap or press back, and compare the logged events and the global
 * Selected_Level. Clearing m_events beforehand limits a comparison to what the tap or key itself
 * caused.
 */
#include "menus/Level_Selection.h"

#include "MenuTest.h"
#include "engine/scene/Sprite.h"

namespace {

class Level_SelectionTest : public MenuTest {
protected:
    Level_Selection& open() { return showScreen<Level_Selection>(Level_Selection::scene()); }
    // Shows the selection and lets the boards pop in.
    Level_Selection& popIn() {
        Level_Selection& selection = open();
        // The fourth pop comes at about frame 97 (61 + 3 * 12), so 150 frames also leave time for
        // its spin to end.
        stepFrames(150);
        return selection;
    }
};

TEST_F(Level_SelectionTest, BoardsPopInOneAfterAnotherEachWithItsSound) {
    Level_Selection& selection = open();
    // Each pop waits in a sequence started by the one-second timer, whose first step comes a frame later.
    EXPECT_EQ(framesUntil("effect", 100), 61);
    EXPECT_EQ(soundCalls(), std::vector<std::string>{"play:window pop up.mp3"});
    // The pops are a fifth of a second apart, which is 12 frames.
    EXPECT_EQ(framesUntil("effect", 100), 12);
    stepFrames(60);
    EXPECT_EQ(fieldOfAll<std::string>("effect", "file"), std::vector<std::string>(4, "window pop up.mp3"));
    for (int i = 0; i < Level_Selection::kBoardCount; ++i) {
        EXPECT_FLOAT_EQ(selection.board(i)->scaleX(), 1.0f);
        // 1440 degrees are four full turns, so a board ends upright again.
        EXPECT_FLOAT_EQ(selection.board(i)->rotation(), 1440.0f);
    }
}

TEST_F(Level_SelectionTest, ABoardOpensItsLevelAFifthOfASecondLaterThroughAOneSecondFade) {
    const std::vector<std::string> firstScenes = {"Story_Screen", "Pillow_View", "View3_Eating_View",
                                                  "Charecter_Selection"};
    for (int i = 0; i < Level_Selection::kBoardCount; ++i) {
        SCOPED_TRACE(firstScenes[i]);
        // The previous round left the selection, so each round needs a freshly opened one.
        Level_Selection& selection = popIn();
        m_events.clear();
        tap(*selection.board(i));
        EXPECT_EQ(Selected_Level, i + 1);
        // A second board tapped during the wait must change nothing. For the last board, i = 3,
        // the remainder picks board 0, and Selected_Level must stay 4.
        tap(*selection.board((i + 1) % Level_Selection::kBoardCount));
        EXPECT_EQ(Selected_Level, i + 1);
        EXPECT_EQ(soundCalls(), std::vector<std::string>{"play:particle 1.mp3"});
        // The wait is 12 frames from the first tap, and the ignored second tap used up one of
        // them.
        EXPECT_EQ(framesUntil("replace", 30), 11);
        EXPECT_EQ(replacements(), std::vector<std::string>{firstScenes[i]});
        EXPECT_DOUBLE_EQ(lastFade(), 1.0);
        stepFrames(60);
    }
}

TEST_F(Level_SelectionTest, BoardsAnswerNothingBeforeTheyHavePoppedInButHomeDoes) {
    Level_Selection& selection = open();
    // Frame 30 lies well before the first pop at frame 61.
    stepFrames(30);
    for (int i = 0; i < Level_Selection::kBoardCount; ++i)
        tap(*selection.board(i));
    EXPECT_EQ(Selected_Level, 0);
    EXPECT_TRUE(replacements().empty());
    tap(*selection.homeButton());
    EXPECT_EQ(replacements(), std::vector<std::string>{"Main_Screen"});
    EXPECT_DOUBLE_EQ(lastFade(), 1.0);
}

TEST_F(Level_SelectionTest, BackStopsThePopSoundsAndGoesHome) {
    open();
    // Frame 70 falls between the first pop at 61 and the second at 73, so pops are still due when
    // back is pressed.
    stepFrames(70);
    m_events.clear();
    pressBack();
    EXPECT_EQ(soundCalls(), std::vector<std::string>{"effects:stop_all"});
    EXPECT_EQ(replacements(), std::vector<std::string>{"Main_Screen"});
}

TEST_F(Level_SelectionTest, BackIsIgnoredOnceABoardIsChosen) {
    Level_Selection& selection = popIn();
    tap(*selection.board(2));
    pressBack();
    // 30 frames outlast the 12-frame wait, so the chosen level has opened and a scene change
    // caused by back would show in the list too.
    stepFrames(30);
    EXPECT_EQ(replacements(), std::vector<std::string>{"View3_Eating_View"});
}

}  // namespace
