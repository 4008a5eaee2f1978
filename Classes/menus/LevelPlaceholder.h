#pragma once

#include <string>

#include "levels/common/LevelLayer.h"

class SettingPanel;

// Stands in for a level scene that its engineer has not built yet: it shows the class name and carries
// the level's setting panel, so the way between the levels can be tried. Each level's own class replaces
// its placeholder.
class LevelPlaceholder : public LevelLayer {
protected:
    bool initPlaceholder(const std::string& className, SettingPanel*& panelSlot);
};
