#include "levels/refreshments/View3_Eating_View.h"

#include "core/Globals.h"

engine::Scene* View3_Eating_View::scene() {
    return sceneHolding<View3_Eating_View>();
}

View3_Eating_View* View3_Eating_View::create() {
    return engine::createAutoreleased<View3_Eating_View>();
}

bool View3_Eating_View::init() {
    return initPlaceholder("View3_Eating_View", Settingeating);
}
