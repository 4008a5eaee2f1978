/*
 * Finds scenes in two ways: by a text name, through a table of maker functions, and by level
 * number, through a switch that builds the scene at once.
 */
#include "menus/SceneRegistry.h"

#include <algorithm>

#include "levels/card/Card_View.h"
#include "levels/card/Story_Screen.h"
#include "levels/dressup/Charecter_Selection.h"
#include "levels/dressup/DressUp_View.h"
#include "levels/pillow/Pillow_View.h"
#include "levels/refreshments/View3_Eating_View.h"
#include "menus/Level_Selection.h"
#include "menus/Main_Screen.h"
#include "menus/SplashScreen.h"

const std::vector<SceneRegistry::NamedScene>& SceneRegistry::namedScenes() {
    // Built on the first call and kept from then on. The entries are function pointers, so listing
    // a scene does not create it.
    static const std::vector<NamedScene> scenes{
        {"splash", &SplashScreen::createScene},
        {"main", &Main_Screen::scene},
        {"levels", &Level_Selection::scene},
        {"story", &Story_Screen::scene},
        {"card", &Card_View::scene},
        {"pillow", &Pillow_View::scene},
        {"refreshments", &View3_Eating_View::scene},
        {"characters", &Charecter_Selection::scene},
        {"dressup", &DressUp_View::scene},
    };
    return scenes;
}

// The name must match exactly, capitals included. An unknown name gives nullptr, so the caller has
// to test the result before calling it.
SceneRegistry::SceneMaker SceneRegistry::find(const std::string& name) {
    const std::vector<NamedScene>& scenes = namedScenes();
    const auto named = std::find_if(scenes.begin(), scenes.end(),
                                    [&](const NamedScene& scene) { return name == scene.name; });
    return named == scenes.end() ? nullptr : named->make;
}

// The entry matters for level 1 only. Level 4 has no case of its own and shares the default with
// unexpected numbers, such as 0.
engine::Scene* SceneRegistry::firstScene(int level, Entry entry) {
    switch (level) {
        case 1:
            return entry == Entry::FromLevelSelection ? Story_Screen::scene() : Card_View::scene();
        case 2:
            return Pillow_View::scene();
        case 3:
            return View3_Eating_View::scene();
        default:
            return Charecter_Selection::scene();
    }
}
