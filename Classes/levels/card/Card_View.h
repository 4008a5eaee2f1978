#pragma once

#include "menus/LevelPlaceholder.h"

// A placeholder until the level's own scene is built.
class Card_View : public LevelPlaceholder {
public:
    static engine::Scene* scene();
    static Card_View* create();
    bool init() override;
};
