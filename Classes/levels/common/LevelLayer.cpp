/*
 * Gives a level its setting panel, published through a pointer the level supplies and withdrawn in
 * the destructor, plus a shared exit and timed voice locks.
 */
#include "levels/common/LevelLayer.h"

#include <utility>

#include "menus/Level_Selection.h"
#include "menus/SettingPanel.h"

namespace {

constexpr int kSettingPanelZOrder = 1000;
constexpr float kBackKeyFade = 1.0f;

}  // namespace

LevelLayer::~LevelLayer() {
    // A later level may already have put its own panel there.
    if (m_panelSlot && *m_panelSlot == m_panel)
        *m_panelSlot = nullptr;
}

bool LevelLayer::initLevel(SettingPanel*& panelSlot) {
    if (!Layer::init())
        return false;
    m_panel = SettingPanel::create();
    addChild(m_panel, kSettingPanelZOrder);
    m_panel->setSettingPanel(true, true, 1);
    panelSlot = m_panel;
    // Keeps the address of the caller's variable, which must therefore outlive this layer; after a
    // failed init it stays null and the destructor touches nothing.
    m_panelSlot = &panelSlot;
    return true;
}

void LevelLayer::leaveForLevelSelection() {
    leaveFor(Level_Selection::scene(), kBackKeyFade);
}

bool LevelLayer::takeVoiceLock(bool& busy, float seconds, const std::string& releaseKey,
                               std::function<void()> release) {
    if (busy)
        return false;
    // Unless release clears busy, later lines stay refused.
    scheduleOnce(std::move(release), seconds, releaseKey);
    busy = true;
    return true;
}
