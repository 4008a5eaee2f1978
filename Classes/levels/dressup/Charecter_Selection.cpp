#include "levels/dressup/Charecter_Selection.h"

#include "core/Globals.h"

engine::Scene* Charecter_Selection::scene() {
    return sceneHolding<Charecter_Selection>();
}

Charecter_Selection* Charecter_Selection::create() {
    return engine::createAutoreleased<Charecter_Selection>();
}

bool Charecter_Selection::init() {
    return initPlaceholder("Charecter_Selection", settingDressup);
}
