#pragma once

#include <functional>
#include <string>

#include "kit/GameLayer.h"

class SettingPanel;

// The base of every level's layer. Besides the screen's common ground (GameLayer: the scene holding it,
// touch listening with the touch point and the touch-end log line, node builders, sounds, random choices,
// leaving for a scene), a level gets:
// - its setting panel, a child at z-order 1000 built with previous and next, kept in the level's global
//   (Settingcard, Settingpillow...) which is cleared when the level goes;
// - the back key's way to the level selection;
// - voice-line locks, taken by a line and lifted by a one-shot timer of the layer.
// Dragging a node with the finger is NodeDrag's. A level's init calls initLevel first.
class LevelLayer : public GameLayer {
public:
    ~LevelLayer() override;

protected:
    // Layer::init, then the setting panel, kept in panelSlot for the life of this layer.
    bool initLevel(SettingPanel*& panelSlot);
    [[nodiscard]] SettingPanel* settingPanel() const { return m_panel; }

    // Through a round fade of 1.0 s, with every effect stopped and this layer's keys off.
    void leaveForLevelSelection();

    // False while busy is set. Otherwise sets it and schedules release once after seconds under releaseKey;
    // release is the level's own callback that clears busy. The caller then plays its line.
    bool takeVoiceLock(bool& busy, float seconds, const std::string& releaseKey,
                       std::function<void()> release);

private:
    SettingPanel* m_panel = nullptr;       // a child of this layer
    SettingPanel** m_panelSlot = nullptr;  // the level's global, pointing at m_panel while this layer lives
};
