#include "levels/common/LevelLayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/levels/LevelTest.h"
#include "engine/scene/Director.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/RenderTarget.h"
#include "menus/Main_Screen.h"
#include "menus/SettingPanel.h"

namespace {

// The global of the bare level's panel, as Settingpillow is the pillow fight's.
SettingPanel* bareLevelPanel = nullptr;

// A level with nothing of its own: what it does, it has from its base. Its key listener hears every key,
// whatever its switch says, so only the base keeps a second back key from leaving again. It notes what its
// setting panel asks of its hooks.
class BareLevel : public LevelLayer {
public:
    static engine::Scene* scene() { return sceneHolding<BareLevel>(); }
    static BareLevel* create() { return engine::createAutoreleased<BareLevel>(); }
    bool init() override {
        if (!initLevel(bareLevelPanel))
            return false;
        listenToKeys();
        return true;
    }
    using LevelLayer::services;

    void saveBeforeLeaving() override { hooksAsked.push_back("save"); }
    void showInPicture(bool shown) override {
        hooksAsked.push_back(shown ? "show" : bareLevelPanel->isVisible() ? "hide, panel shown" : "hide");
    }

    std::function<engine::Scene*()> backTo;  // null: where the base leads
    std::vector<std::string> hooksAsked;

private:
    engine::Scene* backKeyScene() override { return backTo ? backTo() : LevelLayer::backKeyScene(); }
};

class LevelLayerTest : public LevelTest<BareLevel> {
protected:
    void unfoldPanel() {
        GameTest::tap(*bareLevelPanel->panelItem(0));
        stepFrames(frames(2.0) + 1);
    }
};

TEST_F(LevelLayerTest, ItsPanelIsAChildAtZOrder1000WithPreviousAndNextAndItsGlobalPointsAtIt) {
    startLevel({0});
    ASSERT_NE(bareLevelPanel, nullptr);
    EXPECT_EQ(bareLevelPanel->parent(), m_view);
    EXPECT_EQ(bareLevelPanel->localZOrder(), 1000);
    EXPECT_NE(bareLevelPanel->previousButton(), nullptr);
    EXPECT_NE(bareLevelPanel->nextButton(), nullptr);
}

TEST_F(LevelLayerTest, ItsGlobalIsClearedWhenItGoes) {
    startLevel({0});
    director().replaceScene(engine::Scene::create());
    stepFrames(2);
    EXPECT_EQ(bareLevelPanel, nullptr);
}

// The next scene is built while the old one still runs, and its panel must survive the old one's going.
TEST_F(LevelLayerTest, ALevelThatGoesLeavesTheNextLevelsPanelInTheGlobal) {
    startLevel({0});
    director().replaceScene(BareLevel::scene());
    SettingPanel* next = bareLevelPanel;
    stepFrames(2);
    EXPECT_EQ(bareLevelPanel, next);
    EXPECT_NE(next, nullptr);
}

TEST_F(LevelLayerTest, TheBackKeyLeavesOnceForTheLevelSelectionThroughAFadeOfOneSecond) {
    startLevel({0});
    stepFrames(10);
    m_events.clear();
    queueBackKey();
    queueBackKey();
    stepFrames(1);
    EXPECT_EQ(replacements(), std::vector<std::string>{"Level_Selection"});
    EXPECT_DOUBLE_EQ(lastFade(), 1.0);
    EXPECT_EQ(soundCalls(), std::vector<std::string>{"effects:stop_all"});
    EXPECT_FALSE(m_view->isKeyboardEnabled());
}

TEST_F(LevelLayerTest, ALevelNamesWhereTheBackKeyLeads) {
    startLevel({0});
    m_view->backTo = [] { return Main_Screen::scene(); };
    queueBackKey();
    stepFrames(1);
    EXPECT_EQ(replacements(), std::vector<std::string>{"Main_Screen"});
    EXPECT_DOUBLE_EQ(lastFade(), 1.0);
}

TEST_F(LevelLayerTest, ThePanelAsksTheLevelBeforeLeavingForTheLevelSelectionAndAroundAPicture) {
    startLevel({0});
    unfoldPanel();
    GameTest::tap(*bareLevelPanel->panelItem(4));
    EXPECT_EQ(m_view->hooksAsked, (std::vector<std::string>{"hide", "show"}));
    EXPECT_EQ(eventsOfKind("capture").size(), 1u);
    engine::RenderTarget::finishPendingSave();

    m_view->hooksAsked.clear();
    GameTest::tap(*bareLevelPanel->panelItem(1));
    EXPECT_EQ(m_view->hooksAsked, std::vector<std::string>{"save"});
    EXPECT_EQ(replacements(), std::vector<std::string>{"Level_Selection"});
}

// A part of a level takes a voice line's lock through the level's services.
TEST_F(LevelLayerTest, AVoiceLockRefusesUntilTheLevelsTimerLiftsIt) {
    startLevel({0});
    bool busy = false;
    int lifted = 0;
    const auto release = [&] {
        busy = false;
        ++lifted;
    };
    const LevelServices level = m_view->services();
    EXPECT_TRUE(level.takeVoiceLock(busy, 0.5f, "release", release));
    EXPECT_TRUE(busy);
    EXPECT_TRUE(m_view->isScheduled("release"));
    EXPECT_FALSE(level.takeVoiceLock(busy, 0.5f, "release", release));
    stepFrames(frames(0.5) - 1);
    EXPECT_TRUE(busy);
    stepFrames(1);
    EXPECT_FALSE(busy);
    EXPECT_EQ(lifted, 1);
    EXPECT_TRUE(level.takeVoiceLock(busy, 0.5f, "release", release));
}

}  // namespace
