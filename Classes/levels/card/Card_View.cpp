#include "levels/card/Card_View.h"

#include "core/Globals.h"

engine::Scene* Card_View::scene() {
    return sceneHolding<Card_View>();
}

Card_View* Card_View::create() {
    return engine::createAutoreleased<Card_View>();
}

bool Card_View::init() {
    return initPlaceholder("Card_View", Settingcard);
}
