#pragma once

#include "menus/DressUpPanelHooks.h"
#include "menus/LevelPlaceholder.h"

// A placeholder until the level's own scene is built.
class DressUp_View : public LevelPlaceholder, public DressUpPanelHooks {
public:
    static engine::Scene* scene();
    static DressUp_View* create();
    bool init() override;

    void SetClothman() override {}
    void hideall() override {}
    void showall() override {}
};
