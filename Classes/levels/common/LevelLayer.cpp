#include "levels/common/LevelLayer.h"

#include "menus/Level_Selection.h"
#include "menus/SettingPanel.h"

namespace {

constexpr int kSettingPanelZOrder = 1000;
constexpr float kBackKeyFade = 1.0f;

}  // namespace

bool LevelLayer::initLevel(SettingPanel*& panelGlobal) {
    if (!Layer::init())
        return false;
    SettingPanel* panel = SettingPanel::create();
    addChild(panel, kSettingPanelZOrder);
    panel->setSettingPanel(true, true, 1);
    panel->setHooks(this);
    m_panel.point(panelGlobal, panel);
    return true;
}

LevelServices LevelLayer::services() {
    return {*this, *m_panel.get()};
}

engine::Scene* LevelLayer::backKeyScene() {
    return Level_Selection::scene();
}

void LevelLayer::onKeyReleased(engine::Key /*key*/) {
    if (m_leaving)
        return;
    m_leaving = true;
    leaveFor(backKeyScene(), kBackKeyFade);
}
