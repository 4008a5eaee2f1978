// The rows of SceneTable: every screen and every level of the game, the one place that knows them all.
// A new level is a row here.

#include "core/SceneTable.h"
#include "levels/card/Card_View.h"
#include "levels/dressup/Charecter_Selection.h"
#include "levels/dressup/DressUp_View.h"
#include "levels/pillow/Pillow_View.h"
#include "levels/refreshments/View3_Eating_View.h"
#include "menus/Level_Selection.h"
#include "menus/Main_Screen.h"
#include "menus/SplashScreen.h"
#include "menus/Story_Screen.h"

SceneTable::SceneMaker SceneTable::launchScene() {
    return &SplashScreen::createScene;
}

const std::vector<SceneTable::NamedScene>& SceneTable::screens() {
    static const std::vector<NamedScene> screens{
        {"splash", &SplashScreen::createScene},
        {"main", &Main_Screen::scene},
        {"levels", &Level_Selection::scene},
        {"story", &Story_Screen::scene},
    };
    return screens;
}

const std::vector<SceneTable::Level>& SceneTable::levels() {
    // clang-format off
    static const std::vector<Level> levels{
        {1, &Story_Screen::scene, &Card_View::scene, 0, 2, {{"card", &Card_View::scene}}},
        {2, &Pillow_View::scene, &Pillow_View::scene, 1, 3, {{"pillow", &Pillow_View::scene}}},
        {3, &View3_Eating_View::scene, &View3_Eating_View::scene, 2, 4,
         {{"refreshments", &View3_Eating_View::scene}}},
        {4, &Charecter_Selection::scene, &Charecter_Selection::scene, 3, 0,
         {{"characters", &Charecter_Selection::scene}, {"dressup", &DressUp_View::scene}}},
    };
    // clang-format on
    return levels;
}
