#pragma once

#include "menus/MenuLayer.h"

namespace engine {
class Scene;
}

// The first scene of the launch: one full-screen picture for a second, then the main screen.
class SplashScreen : public MenuLayer {
public:
    static engine::Scene* createScene();
    static SplashScreen* create();
    bool init() override;

    void RunMyScene(float dt);
};
