/*
 * Checks what the main screen resets when it is shown and how its play button, sound switches,
 * title and back key respond. The tests set the game's globals first, because the screen is built
 * from them, then step frames at 60 a second, tap, and compare the logged events, pictures and
 * positions. The sound switches are globals as well, so a tap's effect outlasts the screen and
 * carries into the next case.
 */
#include "menus/Main_Screen.h"

#include "MenuTest.h"
#include "engine/scene/Sprite.h"

namespace {

class Main_ScreenTest : public MenuTest {
protected:
    // Shows the main screen and lets its buttons and title arrive.
    Main_Screen& arrive() {
        Main_Screen& screen = showScreen<Main_Screen>(Main_Screen::scene());
        stepFrames(90);
        return screen;
    }
};

TEST_F(Main_ScreenTest, EveryVisitRestartsTheMusicAsTheSwitchLeftItAndResetsTheDressUp) {
    // These values differ from what a visit should leave, so the zeros checked below come from the
    // reset and not from the start values.
    isBackground_SoundOn = false;
    Char1Dress = 1;
    Char3Cap = 2;
    Char4Gogal = 3;
    Selected_Char = 3;
    show(Main_Screen::scene());
    EXPECT_EQ(fieldOfAll<std::string>("music", "file"), std::vector<std::string>{"MUSIC.mp3"});
    EXPECT_EQ(fieldOfAll<bool>("music", "loop"), std::vector<bool>{true});
    // The music file starts even with its switch off, and showing the screen makes no volume call.
    // The off state shows in the button's picture.
    EXPECT_TRUE(eventsOfKind("music_volume").empty());
    for (int32_t choice : {Char1Dress, Char1Cap, Char1Gogal, Char2Dress, Char2Cap, Char2Gogal, Char3Dress,
                           Char3Cap, Char3Gogal, Char4Dress, Char4Cap, Char4Gogal, Selected_Char})
        EXPECT_EQ(choice, 0);
    EXPECT_EQ(running<Main_Screen>()->musicButton()->file(), "main_Sound_Off.png");
    EXPECT_EQ(running<Main_Screen>()->effectsButton()->file(), "Setting_4_1.png");
}

TEST_F(Main_ScreenTest, PlayOpensTheLevelSelectionAfterAFifthOfASecondThroughAOneSecondFade) {
    Main_Screen& screen = arrive();
    m_events.clear();
    tap(*screen.playButton());
    tap(*screen.playButton());
    EXPECT_EQ(soundCalls(), std::vector<std::string>{"play:particle 1.mp3"});
    // A fifth of a second is 12 frames from the first tap, and the second tap, which must be
    // ignored, took one.
    EXPECT_EQ(framesUntil("replace", 30), 11);
    EXPECT_EQ(replacements(), std::vector<std::string>{"Level_Selection"});
    EXPECT_DOUBLE_EQ(lastFade(), 1.0);
}

TEST_F(Main_ScreenTest, SoundSwitchesActThroughTheVolumesAndClickOnlyWhenItCanBeHeard) {
    // Switching the effects off makes no click. The order of the cases matters: the second one
    // leaves the effects on, so the two music cases after it can expect their click.
    const std::vector<SoundSwitchCase> cases = {
        {false, true, {"effects_volume:0"}, "Setting_4_2.png"},
        {false, false, {"play:Other button.mp3", "effects_volume:1"}, "Setting_4_1.png"},
        {true, true, {"play:Other button.mp3", "music_volume:0"}, "main_Sound_Off.png"},
        {true, false, {"play:Other button.mp3", "music_volume:1"}, "main_Sound_On.png"},
    };
    for (const SoundSwitchCase& c : cases) {
        SCOPED_TRACE(c.image);
        // theSwitch() returns a reference to the global itself, so this sets the game's switch. It
        // has to happen before the screen is built.
        c.theSwitch() = c.switchOn;
        Main_Screen& screen = arrive();
        engine::Sprite* button = c.music ? screen.musicButton() : screen.effectsButton();
        m_events.clear();
        tap(*button);
        EXPECT_EQ(soundCalls(), c.calls);
        EXPECT_EQ(button->file(), c.image);
        EXPECT_EQ(c.theSwitch(), !c.switchOn);
    }
}

TEST_F(Main_ScreenTest, TitleAnswersATapOnlyAfterHalfASecondAndThenRestsForTwoPointSixSeconds) {
    Main_Screen& screen = showScreen<Main_Screen>(Main_Screen::scene());
    stepFrames(10);
    tap(*screen.title());
    // The one running action is the title's arrival, so the early tap started nothing.
    EXPECT_EQ(screen.title()->numberOfRunningActions(), 1u);
    stepFrames(90);
    // Taps the title and tells whether it is stretched beyond 1.05 twelve frames later. The call
    // itself moves time on.
    const auto bounces = [&screen, this] {
        tap(*screen.title());
        stepFrames(12);
        return screen.title()->scaleX() > 1.05f;
    };
    EXPECT_TRUE(bounces());
    stepFrames(60);
    EXPECT_FALSE(bounces());
    // The rest of 2.6 s is 156 frames. The refused tap came about 73 frames after the accepted
    // one, the next comes about 206 after it. That is only about 133 after the refused tap, so a
    // refused tap must not restart the rest.
    stepFrames(120);
    EXPECT_TRUE(bounces());
}

TEST_F(Main_ScreenTest, TitleJumpsInPlaceOnceItHasArrivedOnlyInTheJumpingLanguages) {
    for (int language : {13, 5}) {
        SCOPED_TRACE(language);
        LanguageID = language;
        engine::Sprite* title = showScreen<Main_Screen>(Main_Screen::scene()).title();
        // Thirty frames after the arrival, language 13 has the title 10 units above its place at
        // 615, while language 5 leaves it there. Another 30 frames later both are back at 615.
        stepFrames(80 + 30);
        EXPECT_NEAR(title->position().y, language == 13 ? 625.0f : 615.0f, 0.01f);
        stepFrames(30);
        EXPECT_NEAR(title->position().y, 615.0f, 0.01f);
        EXPECT_NEAR(title->position().x, 741.0f, 0.01f);
    }
}

TEST_F(Main_ScreenTest, BackKeyOnlyCallsTheHost) {
    arrive();
    m_events.clear();
    pressBack();
    // The key reaches the host through this single call, and no scene is replaced.
    EXPECT_EQ(fieldOfAll<std::string>("host", "call"), std::vector<std::string>{"getInstance"});
    EXPECT_TRUE(replacements().empty());
}

}  // namespace
