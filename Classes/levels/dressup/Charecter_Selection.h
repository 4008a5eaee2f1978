#pragma once

#include "menus/LevelPlaceholder.h"

// A placeholder until the level's own scene is built.
class Charecter_Selection : public LevelPlaceholder {
public:
    static engine::Scene* scene();
    static Charecter_Selection* create();
    bool init() override;
};
