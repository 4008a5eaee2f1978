#pragma once

#include <functional>
#include <string>

#include "kit/GameKit.h"

namespace engine {
class Node;
}
class SettingPanel;

// What a level hands each of the parts that play it, and all that a part may ask of it: the level's layer,
// which holds the nodes a part adds and runs the timers and actions a part starts (they end with the
// level), the kit of the level's engine (effect sounds, random choices), the level's setting panel, and
// voice-line locks. Everything here is the level's, which outlives its parts.
class LevelServices {
public:
    LevelServices(engine::Node& layer, SettingPanel& panel);

    [[nodiscard]] engine::Node& layer() const { return *m_layer; }
    [[nodiscard]] const GameKit& kit() const { return m_kit; }
    [[nodiscard]] SettingPanel& panel() const { return *m_panel; }

    // False while busy is set. Otherwise sets it and schedules release once after seconds under releaseKey;
    // release is the caller's own callback that clears busy. The caller then plays its line.
    bool takeVoiceLock(bool& busy, float seconds, const std::string& releaseKey,
                       std::function<void()> release) const;

private:
    engine::Node* m_layer;  // not owned
    GameKit m_kit;
    SettingPanel* m_panel;  // not owned: a child of m_layer
};
