#include "menus/SplashScreen.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "menus/Main_Screen.h"

engine::Scene* SplashScreen::createScene() {
    return sceneHolding<SplashScreen>();
}

SplashScreen* SplashScreen::create() {
    return engine::createAutoreleased<SplashScreen>();
}

bool SplashScreen::init() {
    if (!Layer::init())
        return false;
    addBackground("Splash.png");
    // The 1.0f passed to RunMyScene has no effect; the delay is the second argument.
    scheduleOnce([this] { RunMyScene(1.0f); }, 1.0f, "RunMyScene");
    return true;
}

void SplashScreen::RunMyScene(float) {
    engine().log().debug("New Mainscreen Is started");
    engine().director().replaceScene(Main_Screen::scene());
}
