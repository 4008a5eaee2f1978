#include "levels/dressup/DressUp_View.h"

#include "core/Globals.h"

engine::Scene* DressUp_View::scene() {
    return sceneHolding<DressUp_View>();
}

DressUp_View* DressUp_View::create() {
    return engine::createAutoreleased<DressUp_View>();
}

bool DressUp_View::init() {
    return initPlaceholder("DressUp_View", settingDressup);
}
