#pragma once

#include "menus/LevelPlaceholder.h"

// A placeholder until the level's own scene is built.
class Story_Screen : public LevelPlaceholder {
public:
    static engine::Scene* scene();
    static Story_Screen* create();
    bool init() override;
};
