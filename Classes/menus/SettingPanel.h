#pragma once

#include <array>

#include "engine/scene/Layer.h"

namespace engine {
class Menu;
class MenuItemImage;
}  // namespace engine
class SettingPanelHooks;

// The panel every level carries: a gear that unfolds level selection, music, sound effects and share, plus
// previous- and next-level buttons. Its parent must be the level's layer, which owns the panel; previous,
// next and capture act on that parent, and ask the level what its hooks say.
class SettingPanel : public engine::Layer {
public:
    static SettingPanel* create();
    bool init() override;

    // Builds the buttons; levels call it with (true, true, 1) right after adding the panel at z-order 1000.
    void setSettingPanel(bool previous, bool next, int layout);
    // The level that carries the panel, asked before leaving and around a shared picture; null asks
    // nothing. Not owned: the level owns the panel.
    void setHooks(SettingPanelHooks* hooks) { m_hooks = hooks; }
    // The whole menu.
    void HideSettingPanel();
    void ShowSettingPanel();
    // Items 1 to 4; the gear and the previous and next buttons are never affected.
    void EnabledPanel();
    void DisabledPanel();
    // The level is complete: the next button pulses until the gear is tapped.
    void OpenSettingPanel();
    // The callback of all seven buttons.
    void ActionOnSettingPanel(engine::MenuItemImage* item);
    void next_method();
    void prev_method();
    void share_Manage();

    // Until setSettingPanel has built them, the calls above leave the panel alone and these give null.
    // Item 0 gear, 1 level selection, 2 music, 3 sound effects, 4 share; children of the menu.
    [[nodiscard]] engine::MenuItemImage* panelItem(int index) const { return m_panelItems.at(index); }
    [[nodiscard]] engine::MenuItemImage* previousButton() const { return m_previousButton; }
    [[nodiscard]] engine::MenuItemImage* nextButton() const { return m_nextButton; }
    [[nodiscard]] engine::Menu* menu() const { return m_menu; }
    [[nodiscard]] bool isOpen() const { return m_open != 0; }
    [[nodiscard]] bool isShareBusy() const { return m_shareBusy; }

private:
    // Plays "Other button.mp3".
    void click();
    void enableRow(bool enabled);
    void toggleRow();
    void foldRow();
    void unfoldRow();
    void openLevelSelection();
    void switchMusic();
    void switchEffects();
    void capture();
    void goPrevious();
    void goNext();
    // The parent's key input goes off only where there is a level to go to.
    void prepareLeaving(bool previous);
    void disableForLeaving(bool previous);
    // Every button: a second way out taken before the first one's scene arrives would replace it again.
    // The gear, previous and next stay enabled, so the taps they ignore still do not reach the level.
    void lockForLeaving();
    void openNeighbour(bool previous);

    SettingPanelHooks* m_hooks = nullptr;
    int m_layout = 0;
    int m_inset = 0;
    bool m_shareBusy = false;
    bool m_nextPresent = false;
    bool m_leaving = false;
    int m_open = 0;
    std::array<engine::MenuItemImage*, 5> m_panelItems{};  // children of m_menu
    engine::MenuItemImage* m_previousButton = nullptr;     // a child of m_menu
    engine::MenuItemImage* m_nextButton = nullptr;         // a child of m_menu
    engine::Menu* m_menu = nullptr;                        // a child of the panel
};
