#include "menus/LevelPlaceholder.h"

#include "core/Globals.h"
#include "engine/core/Engine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

bool LevelPlaceholder::initPlaceholder(const std::string& className, SettingPanel*& panelSlot) {
    if (!initLevel(panelSlot))
        return false;
    engine::Sprite* background = addBackground("LvlScreen_Bgipad.png");
    // Laid out as every level is, so the panel sits where it will in the real scene.
    if (isIphone5)
        narrowForWideScreen(background);
    const engine::Size window = engine::Engine::current().director().winSize();
    engine::Label* name = engine::Label::createWithTTF(className, "Cars", 40);
    name->setPosition(window.width / 2, window.height / 2);
    addChild(name);
    return true;
}
