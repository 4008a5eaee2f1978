#include "levels/card/Story_Screen.h"

#include "core/Globals.h"

engine::Scene* Story_Screen::scene() {
    return sceneHolding<Story_Screen>();
}

Story_Screen* Story_Screen::create() {
    return engine::createAutoreleased<Story_Screen>();
}

bool Story_Screen::init() {
    return initPlaceholder("Story_Screen", Settingcard);
}
