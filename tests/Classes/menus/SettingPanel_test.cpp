#include "menus/SettingPanel.h"

#include <filesystem>

#include "MenuTest.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/InputDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/RenderTarget.h"
#include "engine/scene/Sprite.h"
#include "menus/Main_Screen.h"
#include "menus/SettingPanelHooks.h"

namespace {

// A level layer as the levels build theirs (narrowed to 0.8) and answering the panel's hooks; as the
// dress-up, it saves clothes and notes what the capture left showing when it asked for its parts to hide.
class PanelHost : public engine::Layer, public SettingPanelHooks {
public:
    static PanelHost* create() { return engine::createAutoreleased<PanelHost>(); }
    void saveBeforeLeaving() override { clothesSaved += dressUp; }
    void showInPicture(bool shown) override {
        if (!dressUp)
            return;
        if (shown) {
            ++partsShownAgain;
            return;
        }
        panelShownAtCapture = panel->isVisible();
        scaleAtCapture = scaleX();
    }
    // Counts the touches that reach the level below its panel.
    void listenToTouches() {
        engine::TouchListener* listener = engine::TouchListener::create();
        listener->onTouchBegan = [this](engine::Touch*) { return ++touchesHeard > 0; };
        engine::Engine::current().input().addTouchListener(listener, this);
    }

    SettingPanel* panel = nullptr;
    bool dressUp = false;
    int clothesSaved = 0;
    int partsShownAgain = 0;
    // This and the next start value are the opposite of what a capture should find, so a capture
    // that skips hideall() fails the test.
    bool panelShownAtCapture = true;
    float scaleAtCapture = 0;
    int touchesHeard = 0;
};

class SettingPanelTest : public MenuTest {
protected:
    SettingPanel& level(int number) {
        Selected_Level = number;
        engine::Scene* scene = engine::Scene::create();
        m_host = PanelHost::create();
        m_host->dressUp = number == 4;
        m_host->setScaleX(0.8f);
        scene->addChild(m_host);
        m_panel = SettingPanel::create();
        m_host->panel = m_panel;
        m_host->addChild(m_panel, 1000);
        m_panel->setSettingPanel(true, true, 1);
        m_panel->setHooks(m_host);
        m_host->listenToTouches();
        show(scene);
        stepFrames(1);
        return *m_panel;
    }
    engine::MenuItemImage& item(int index) { return *m_panel->panelItem(index); }
    // Unfolds the row and waits until it takes taps.
    void unfold() {
        tap(item(0));
        stepFrames(130);
    }
    void clearEvents() { m_events.clear(); }

    // Both pointers are set anew by level() and belong to the scene it showed last, so they are
    // not for use once another screen has replaced it.
    PanelHost* m_host = nullptr;
    SettingPanel* m_panel = nullptr;
};

TEST_F(SettingPanelTest, StartsFoldedUnderTheGearWithTheSwitchesAsTheyStand) {
    struct Case {
        bool music, effects;
        std::string musicImage, effectsImage;
    };
    for (const Case& c : {Case{true, true, "Setting_3_1.png", "Setting_4_1.png"},
                          Case{false, false, "Setting_3_2.png", "Setting_4_2.png"}}) {
        isBackground_SoundOn = c.music;
        isEffect_SoundOn = c.effects;
        level(2);
        EXPECT_EQ(item(2).normalImage()->file(), c.musicImage);
        EXPECT_EQ(item(3).normalImage()->file(), c.effectsImage);
        // The picture for the pressed state stays the same whether the music is on or off.
        EXPECT_EQ(item(2).selectedImage()->file(), "Setting_3_1.png");
        // Folded items lie exactly on the gear and are disabled.
        for (int i = 1; i < 5; ++i) {
            EXPECT_FALSE(item(i).isEnabled());
            EXPECT_EQ(item(i).position(), item(0).position());
        }
    }
    const engine::Vec2 gear = drawnCentre(item(0));
    EXPECT_LT(drawnCentre(*m_panel->previousButton()).y, gear.y);
    EXPECT_NEAR(drawnCentre(*m_panel->previousButton()).x, gear.x, 0.01f);
    EXPECT_NEAR(drawnCentre(*m_panel->nextButton()).y, gear.y, 0.01f);
    EXPECT_GT(drawnCentre(*m_panel->nextButton()).x, 900.0f);
    EXPECT_LT(drawnCentre(*m_panel->nextButton()).x, 1024.0f);
}

TEST_F(SettingPanelTest, GearUnfoldsTheRowInOneSecondAndItTakesTapsTwoSecondsAfterTheTap) {
    level(3);
    tap(item(0));
    EXPECT_TRUE(m_panel->isOpen());
    EXPECT_EQ(soundCalls(), std::vector<std::string>{"play:Other button.mp3"});
    // The row needs 60 frames to unfold, so it is at rest by now.
    stepFrames(70);
    const engine::Vec2 gear = item(0).position();
    for (int k = 1; k < 5; ++k) {
        // Items stand edge to edge: item 3, for example, lies three item widths to the right of
        // the gear.
        EXPECT_NEAR(item(k).position().x, gear.x + static_cast<float>(k) * item(k).boundingBox().size.width,
                    0.01f);
        EXPECT_FLOAT_EQ(item(k).position().y, gear.y);
    }
    // 70 + 49 = 119 frames, one short of two seconds. The next single frame must enable the row.
    stepFrames(49);
    EXPECT_FALSE(item(1).isEnabled());
    stepFrames(1);
    for (int k = 1; k < 5; ++k)
        EXPECT_TRUE(item(k).isEnabled());
}

TEST_F(SettingPanelTest, GearTwiceWithinTwoSecondsFoldsBackAndTheRowStaysDisabled) {
    level(3);
    tap(item(0));
    stepFrames(30);
    tap(item(0));
    EXPECT_FALSE(m_panel->isOpen());
    // The first tap would have enabled the row at frame 120. Waiting well past that shows that
    // folding called this off.
    stepFrames(180);
    for (int k = 1; k < 5; ++k) {
        EXPECT_FALSE(item(k).isEnabled());
        EXPECT_EQ(item(k).position(), item(0).position());
    }
}

TEST_F(SettingPanelTest, SoundSwitchesActThroughTheVolumesAndClickOnlyWhenItCanBeHeard) {
    // The order of the calls counts too. Switching the effects on raises the volume before the
    // click, and switching them off makes no click.
    const std::vector<SoundSwitchCase> cases = {
        {true, true, {"music_volume:0", "play:Other button.mp3"}, "Setting_3_2.png"},
        {true, false, {"play:Other button.mp3", "music_volume:1"}, "Setting_3_1.png"},
        {false, true, {"effects_volume:0"}, "Setting_4_2.png"},
        {false, false, {"effects_volume:1", "play:Other button.mp3"}, "Setting_4_1.png"},
    };
    for (const SoundSwitchCase& c : cases) {
        SCOPED_TRACE(c.image);
        c.theSwitch() = c.switchOn;
        level(2);
        unfold();
        clearEvents();
        engine::MenuItemImage& button = item(c.music ? 2 : 3);
        tap(button);
        EXPECT_EQ(soundCalls(), c.calls);
        EXPECT_EQ(button.normalImage()->file(), c.image);
        EXPECT_EQ(c.theSwitch(), !c.switchOn);
    }
}

TEST_F(SettingPanelTest, SwitchesCarryFromAPanelToTheMainScreenAndOnToTheNextPanel) {
    level(1);
    unfold();
    // The music goes off here and the effects later on the main screen. The last panel must show
    // both, so the state lives in the globals and not in a screen.
    tap(item(2));
    Main_Screen& home = showScreen<Main_Screen>(Main_Screen::scene());
    stepFrames(90);
    EXPECT_EQ(home.musicButton()->file(), "main_Sound_Off.png");
    tap(*home.effectsButton());
    level(2);
    EXPECT_EQ(item(2).normalImage()->file(), "Setting_3_2.png");
    EXPECT_EQ(item(3).normalImage()->file(), "Setting_4_2.png");
}

TEST_F(SettingPanelTest, PreviousAndNextMoveOneLevelAfterAQuarterSecondThroughAFadeOfOneAndAHalfSeconds) {
    struct Case {
        int level;
        bool previous;
        int newLevel;
        std::string scene;  // empty: none opens
    };
    // Going back from level 2 opens level 1 at its card, without the story. Levels 1 and 4 have no
    // neighbour on one side and stay where they are.
    const std::vector<Case> cases = {
        {1, false, 2, "Pillow_View"},
        {2, false, 3, "View3_Eating_View"},
        {3, false, 4, "Charecter_Selection"},
        {4, false, 4, ""},
        {2, true, 1, "Card_View"},
        {3, true, 2, "Pillow_View"},
        {4, true, 3, "View3_Eating_View"},
        {1, true, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.previous ? " previous" : " next"));
        level(c.level);
        m_host->setKeyboardEnabled(true);
        // Five seconds are 300 frames, far more than a case steps before it looks, so this timer
        // can only be gone because leaving stopped it.
        m_host->scheduleOnce([] {}, 5.0f, "level timer");
        clearEvents();
        tap(c.previous ? *m_panel->previousButton() : *m_panel->nextButton());
        // Once a level is on its way, the other ways out no longer answer, nor let the tap through.
        if (!c.scene.empty()) {
            tap(c.previous ? *m_panel->nextButton() : *m_panel->previousButton());
            tap(item(0));
        }
        EXPECT_EQ(m_host->touchesHeard, 0);
        EXPECT_TRUE(logged(c.previous ? "PREVIOUS" : "NEXT"));
        // The stop has to come first, or it would silence the button's click as well.
        EXPECT_EQ(soundCalls().at(0), "effects:stop_all");
        EXPECT_EQ(soundCalls().at(1), "play:Other button.mp3");
        // Leaving turns the level's key handling off at once. Where no scene opens it stays on,
        // and the 40-frame search below runs out and gives 41.
        EXPECT_EQ(m_host->isKeyboardEnabled(), c.scene.empty());
        // A quarter second is 15 frames after the first tap; the ignored taps took two of them.
        EXPECT_EQ(framesUntil("replace", 40), c.scene.empty() ? 41 : 13);
        // Without a neighbour the level goes on with its timers.
        EXPECT_EQ(m_host->isScheduled("level timer"), c.scene.empty());
        EXPECT_EQ(Selected_Level, c.newLevel);
        EXPECT_EQ(replacements(),
                  c.scene.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.scene});
        // lastFade() gives -1 when no fade was logged.
        EXPECT_DOUBLE_EQ(lastFade(), c.scene.empty() ? -1.0 : 1.5);
        // The fade takes 90 frames, so it is over before the next case builds its level.
        stepFrames(100);
    }
}

TEST_F(SettingPanelTest, LevelSelectionButtonLeavesThroughAFadeAndTheDressUpSavesItsClothesFirst) {
    for (int number : {2, 4}) {
        SCOPED_TRACE(number);
        level(number);
        unfold();
        clearEvents();
        tap(item(1));
        EXPECT_EQ(soundCalls(), (std::vector<std::string>{"effects:stop_all", "play:Other button.mp3"}));
        // Unlike the previous and next buttons, this one replaces the scene within the tap, with
        // no wait.
        EXPECT_EQ(replacements(), std::vector<std::string>{"Level_Selection"});
        EXPECT_DOUBLE_EQ(lastFade(), 1.5);
        // Only level 4 asks its host to save the clothes.
        EXPECT_EQ(m_host->clothesSaved, number == 4 ? 1 : 0);
        stepFrames(100);
    }
}

TEST_F(SettingPanelTest, CompletionPulsesTheNextButtonUntilTheGearIsTapped) {
    level(3);
    m_panel->OpenSettingPanel();
    stepFrames(18);
    EXPECT_LT(m_panel->nextButton()->scaleX(), 0.99f);
    // The gear must end the pulse and also restore the full scale, as the pulse may be stopped
    // halfway.
    tap(item(0));
    EXPECT_EQ(m_panel->nextButton()->numberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(m_panel->nextButton()->scaleX(), 1.0f);
}

TEST_F(SettingPanelTest, ShareCapturesTheLevelWithoutThePanelAndHandsItToTheHostASecondLater) {
    // Level 4 is used because the calls that hide and show the dress-up's parts are checked here
    // too.
    level(4);
    unfold();
    clearEvents();
    tap(item(4));
    const std::vector<std::string> captured = fieldOfAll<std::string>("capture", "file");
    ASSERT_EQ(captured.size(), 1u);
    // The capture gets the full writable path, whereas the host is later given just the file name.
    EXPECT_EQ(captured[0], m_engine.files().writablePath("Image_Save.png"));
    EXPECT_FALSE(m_host->panelShownAtCapture);
    // The host's 0.8 narrowing is lifted for the picture and is back in place right after the tap.
    EXPECT_FLOAT_EQ(m_host->scaleAtCapture, 1.0f);
    EXPECT_EQ(m_host->partsShownAgain, 1);
    EXPECT_TRUE(m_panel->isVisible());
    EXPECT_FLOAT_EQ(m_host->scaleX(), 0.8f);
    // The wait is an action, whose first step comes the frame after the tap.
    EXPECT_EQ(framesUntil("host", 100), 61);
    EXPECT_EQ(fieldOfAll<std::string>("host", "arg"), std::vector<std::string>{"Image_Save.png"});
    // Waits for the picture's save, so that it does not run on past the end of this test.
    engine::RenderTarget::finishPendingSave();
}

// A folder in the picture's place stands for every failed save (a full or read-only folder): the host is
// not handed the older picture, or none, and the log says why, once.
TEST_F(SettingPanelTest, APictureThatCouldNotBeSavedIsNotShared) {
    const std::string picture = m_engine.files().writablePath("Image_Save.png");
    std::filesystem::create_directories(picture + "/kept");
    level(4);
    unfold();
    clearEvents();
    tap(item(4));
    EXPECT_EQ(framesUntil("host", 100), 101);
    const std::vector<std::string> lines = fieldOfAll<std::string>("log", "text");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].find("The picture could not be saved, so it is not shared: "), 0u) << lines[0];
    EXPECT_NE(lines[0].find("Is a directory"), std::string::npos) << lines[0];
    EXPECT_TRUE(std::filesystem::is_directory(picture + "/kept"));
}

// A window's frames never wait for the picture's save: the host hears of it once the file is whole, at the
// second's end or a few frames later.
TEST_F(SettingPanelTest, InAWindowTheShareWaitsForThePictureWithoutStoppingAFrame) {
    director().setWaitsForBackgroundWork(false);
    level(2);
    unfold();
    clearEvents();
    tap(item(4));
    // How many frames the save takes depends on the machine, hence the very high limit. A search
    // that ran out would give 100001, so the upper bound below proves that the call came.
    const int frames = framesUntil("host", 100000);
    EXPECT_GE(frames, 61);
    EXPECT_LE(frames, 100000);
    EXPECT_TRUE(engine::RenderTarget::isSaveFinished());
    EXPECT_EQ(fieldOfAll<std::string>("host", "arg"), std::vector<std::string>{"Image_Save.png"});
}

TEST_F(SettingPanelTest, ASecondShareWithinThreeSecondsIsIgnored) {
    level(2);
    unfold();
    tap(item(4));
    // Three seconds are 180 frames. The second tap comes after about 170 and is ignored, the third
    // after about 181 and captures again, so an ignored tap does not restart the wait.
    stepFrames(170);
    tap(item(4));
    EXPECT_EQ(eventsOfKind("capture").size(), 1u);
    stepFrames(10);
    tap(item(4));
    EXPECT_EQ(eventsOfKind("capture").size(), 2u);
    engine::RenderTarget::finishPendingSave();
}

}  // namespace
