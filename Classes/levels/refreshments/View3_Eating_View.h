#pragma once

#include "menus/LevelPlaceholder.h"

// A placeholder until the level's own scene is built.
class View3_Eating_View : public LevelPlaceholder {
public:
    static engine::Scene* scene();
    static View3_Eating_View* create();
    bool init() override;
};
