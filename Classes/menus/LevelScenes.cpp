/*
 * Builds the scene a level opens on from its number; only level 1 looks at the entry, and a number
 * outside 1 to 3, not just 4, gives the character selection.
 */
#include "menus/LevelScenes.h"

#include "levels/card/Card_View.h"
#include "levels/card/Story_Screen.h"
#include "levels/dressup/Charecter_Selection.h"
#include "levels/pillow/Pillow_View.h"
#include "levels/refreshments/View3_Eating_View.h"

engine::Scene* LevelScenes::firstScene(int level, Entry entry) {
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
