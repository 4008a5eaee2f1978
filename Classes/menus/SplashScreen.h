#pragma once

#include "kit/GameLayer.h"

namespace engine {
class Scene;
}

// The first scene of the launch: one full-screen picture for a second, then the main screen.
class SplashScreen : public GameLayer {
public:
    static engine::Scene* createScene();
    static SplashScreen* create();
    bool init() override;

    void RunMyScene(float dt);
};
