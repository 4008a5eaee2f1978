#include "levels/common/LevelLayer.h"

#include <gtest/gtest.h>

#include "Classes/levels/LevelTest.h"
#include "core/Globals.h"
#include "engine/scene/Director.h"
#include "levels/pillow/Pillow_View.h"
#include "menus/SettingPanel.h"

namespace {

// What every level gets from its base, seen through the pillow fight.
class LevelLayerTest : public LevelTest<Pillow_View> {};

TEST_F(LevelLayerTest, TheLevelsGlobalPointsAtItsPanelWhileItRunsAndIsClearedWhenItGoes) {
    startLevel({0});
    SettingPanel* panel = Settingpillow;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parent(), m_view);
    EXPECT_EQ(panel->localZOrder(), 1000);
    EXPECT_NE(panel->nextButton(), nullptr) << "built with previous and next";

    director().replaceScene(engine::Scene::create());
    stepFrames(2);
    EXPECT_EQ(Settingpillow, nullptr);
}

// The next scene is built while the old one still runs, and its panel must survive the old one's going.
TEST_F(LevelLayerTest, ALevelThatGoesLeavesTheNextLevelsPanelInTheGlobal) {
    startLevel({0});
    director().replaceScene(Pillow_View::scene());
    SettingPanel* next = Settingpillow;
    stepFrames(2);
    EXPECT_EQ(Settingpillow, next);
    EXPECT_NE(next, nullptr);
}

TEST_F(LevelLayerTest, TheBackKeyLeavesForTheLevelSelectionThroughAFadeOfOneSecond) {
    startLevel({0});
    stepFrames(10);
    queueBackKey();
    stepFrames(1);
    EXPECT_EQ(replacements(), std::vector<std::string>{"Level_Selection"});
    EXPECT_DOUBLE_EQ(lastFade(), 1.0);
    EXPECT_FALSE(m_view->isKeyboardEnabled());
}

}  // namespace
