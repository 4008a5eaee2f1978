#pragma once

#include "core/ScopedGlobal.h"
#include "kit/GameLayer.h"
#include "levels/common/LevelServices.h"
#include "menus/SettingPanelHooks.h"

class SettingPanel;

// The base of every level's layer: a level file holds only what makes that level itself. Besides the
// screen's common ground (GameLayer: the scene holding it, touch and key listening, the node builders, the
// kit, the back key's switch and keyPadTouch, leaving for a scene), a level gets:
// - its setting panel, a child at z-order 1000 built with previous and next, kept in the level's global
//   (Settingcard, Settingpillow...) while the level lives; the level answers the panel's hooks
//   (SettingPanelHooks), overriding what it has to do there;
// - the back key's way out, taken once: to the level selection, or to the scene the level names;
// - what it hands the parts that play it (LevelServices).
// A level's init calls initLevel first.
class LevelLayer : public GameLayer, public SettingPanelHooks {
public:
    // Any key leaves, once, for backKeyScene() through a round fade of 1.0 s, with every effect stopped
    // and this layer's keys off.
    void onKeyReleased(engine::Key key) final;

protected:
    // Layer::init, then the setting panel, kept in panelGlobal for the life of this layer.
    bool initLevel(SettingPanel*& panelGlobal);
    [[nodiscard]] SettingPanel* settingPanel() const { return m_panel.get(); }
    // Valid from initLevel on.
    [[nodiscard]] LevelServices services();
    // Where the back key leads: the level selection, unless the level names another scene. Made only when
    // the key is taken.
    [[nodiscard]] virtual engine::Scene* backKeyScene();

private:
    ScopedGlobal<SettingPanel> m_panel;  // a child of this layer
    bool m_leaving = false;              // two back keys in one frame would each start a way out
};
