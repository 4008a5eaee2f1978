#include "menus/SettingPanel.h"

#include <string>

#include "core/Globals.h"
#include "core/Layout.h"
#include "engine/Engine.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "kit/ButtonPulse.h"
#include "kit/GameKit.h"
#include "kit/SceneCapture.h"
#include "menus/Level_Selection.h"
#include "menus/SceneRegistry.h"
#include "menus/SettingPanelHooks.h"

namespace {

// The first five follow the order of m_panelItems, since setSettingPanel tags item i with Gear +
// i: item 3 gets 1003, which is Effects. Reordering either one sends taps to the wrong action.
enum ButtonTag { Gear = 1000, LevelSelection, Music, Effects, Share, Previous, Next };

constexpr float kLeaveFade = 1.5f;
// Longer than the 0.2 s press bounce, so the tapped button finishes it before the level changes.
constexpr float kLeaveDelay = 0.25f;
constexpr float kUnfoldTime = 1.0f;
// Counted from the start of the unfolding, so the row takes taps one second after its buttons have
// arrived.
constexpr float kEnableDelay = 2.0f;
constexpr float kShareLock = 3.0f;
const char* const kEnableKey = "EnabledPanel";

// The callback keeps a bare pointer to the panel, which holds because the buttons become children
// of the panel's own menu.
engine::MenuItemImage* makeButton(const std::string& file, int tag, SettingPanel* panel) {
    engine::MenuItemImage* button = engine::MenuItemImage::create(
        file, file, [panel](engine::MenuItemImage* item) { panel->ActionOnSettingPanel(item); });
    button->setTag(tag);
    return button;
}

// Numbers start at 1, one above the item index: item 2, music, uses Setting_3_1.png. The files
// ending in _2 are the off pictures of music and effects.
std::string panelImage(int number) {
    return "Setting_" + std::to_string(number) + "_1.png";
}

void showImage(engine::MenuItemImage* button, const std::string& file) {
    button->setNormalImage(engine::Sprite::create(file));
}

// Stopping a button's actions may cut its press bounce short; it rests at its full size again.
void stopAtRest(engine::Node* button) {
    button->stopAllActions();
    button->setScale(Layout::sbar());
}

// The level the previous or next button leads to from Selected_Level; 0 where there is none.
int neighbourLevel(bool previous) {
    return SceneRegistry::neighbour(Selected_Level, previous);
}

}  // namespace

SettingPanel* SettingPanel::create() {
    return engine::createAutoreleased<SettingPanel>();
}

bool SettingPanel::init() {
    if (!Layer::init())
        return false;
    const engine::Size size = engine().director().winSize();
    if (size.width > size.height) {
        if (isIphone5) {
            setPosition(-44, 0);
            m_inset = 88;
        }
    } else {
        setPosition(0, 88);
        m_inset = 0;
    }
    return true;
}

void SettingPanel::setSettingPanel([[maybe_unused]] bool previous, bool next, int layout) {
    m_layout = layout;
    const float sx = Layout::sx();
    const float sy = Layout::sy();
    const engine::Size size = engine().director().winSize();
    const engine::Vec2 stacked{static_cast<float>(50 - m_inset / 2) * sx, size.height - 55 * sy};
    for (int i = 0; i < 5; ++i) {
        m_panelItems[i] = makeButton(panelImage(i + 1), Gear + i, this);
        m_panelItems[i]->setScale(sx);
        m_panelItems[i]->setPosition(stacked);
    }
    m_previousButton = makeButton("stting_Pre.png", Previous, this);
    m_previousButton->setScaleX(sx);
    m_previousButton->setScaleY(sy);
    m_nextButton = makeButton("setting_next.png", Next, this);
    m_nextButton->setScale(sx);
    // The gear comes after the four it covers, so it is drawn above them.
    m_menu = engine::Menu::create({m_panelItems[1], m_panelItems[2], m_panelItems[3], m_panelItems[4],
                                   m_panelItems[0], m_previousButton, m_nextButton});
    engine::MenuItemImage* gear = m_panelItems[0];
    m_previousButton->setPosition(gear->position().x,
                                  gear->position().y - gear->boundingBox().size.width - 10 * sy);
    m_nextButton->setPosition(size.width - 50 * sx + 1.5f * static_cast<float>(m_inset), gear->position().y);
    m_menu->setPosition(0, 0);
    addChild(m_menu);
    if (!isBackground_SoundOn)
        showImage(m_panelItems[2], "Setting_3_2.png");
    if (!isEffect_SoundOn)
        showImage(m_panelItems[3], "Setting_4_2.png");
    DisabledPanel();
    m_nextPresent = next;
    m_open = 0;
}

void SettingPanel::click() {
    GameKit(engine()).playEffect("Other button.mp3");
}

void SettingPanel::HideSettingPanel() {
    if (m_menu)
        m_menu->setVisible(false);
}

void SettingPanel::ShowSettingPanel() {
    if (m_menu)
        m_menu->setVisible(true);
}

void SettingPanel::EnabledPanel() {
    enableRow(true);
}

void SettingPanel::DisabledPanel() {
    enableRow(false);
}

void SettingPanel::enableRow(bool enabled) {
    // The menu is created after the items, so a null menu also covers the time when the item
    // pointers are still null.
    if (!m_menu)
        return;
    for (int i = 1; i < 5; ++i)
        m_panelItems[i]->setEnabled(enabled);
}

void SettingPanel::OpenSettingPanel() {
    if (!m_menu)
        return;
    m_panelItems[1]->stopAllActions();
    if (!m_nextPresent)
        return;
    stopAtRest(m_nextButton);
    m_nextButton->runAction(ButtonPulse::forever(0.3f));
}

void SettingPanel::ActionOnSettingPanel(engine::MenuItemImage* item) {
    // Nothing sets m_leaving back to false, so after lockForLeaving this panel ignores taps for
    // the rest of its life.
    if (m_leaving)
        return;
    item->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.1f, 0.9f * Layout::sx(), 0.9f * Layout::sy()),
                                  engine::ScaleTo::create(0.1f, Layout::sbar())}));
    switch (item->tag()) {
        case Gear:
            toggleRow();
            break;
        case LevelSelection:
            openLevelSelection();
            break;
        case Music:
            switchMusic();
            break;
        case Effects:
            switchEffects();
            break;
        case Share:
            // A tap during the lock still bounces the button but starts no second capture.
            if (!m_shareBusy)
                capture();
            break;
        case Previous:
            goPrevious();
            break;
        case Next:
            goNext();
            break;
        default:
            break;
    }
}

void SettingPanel::toggleRow() {
    stopAtRest(m_panelItems[1]);
    if (m_nextPresent)
        stopAtRest(m_nextButton);
    if (m_open)
        foldRow();
    else
        unfoldRow();
}

void SettingPanel::foldRow() {
    // Folding within two seconds of unfolding must cancel the pending timer, or it would enable
    // the buttons lying under the gear.
    unschedule(kEnableKey);
    click();
    m_open = 0;
    for (int i = 1; i < 5; ++i) {
        // Ends an unfolding still under way, so that two moves do not fight over the button's
        // position.
        stopAtRest(m_panelItems[i]);
        m_panelItems[i]->setEnabled(false);
        m_panelItems[i]->runAction(engine::MoveTo::create(kUnfoldTime, m_panelItems[0]->position()));
    }
}

void SettingPanel::unfoldRow() {
    click();
    m_open = 1;
    DisabledPanel();
    scheduleOnce([this] { EnabledPanel(); }, kEnableDelay, kEnableKey);
    const engine::Vec2 gear = m_panelItems[0]->position();
    for (int k = 1; k < 5; ++k) {
        engine::MenuItemImage* item = m_panelItems[k];
        // Comes before the width is read, so the place is measured with the button at its resting
        // scale. With the gear at x 50 and buttons 80 wide, the four go to 130, 210, 290 and 370.
        stopAtRest(item);
        const engine::Vec2 place{gear.x + static_cast<float>(k) * item->boundingBox().size.width, gear.y};
        item->runAction(engine::EaseBackOut::create(engine::MoveTo::create(kUnfoldTime, place)));
    }
}

void SettingPanel::openLevelSelection() {
    if (m_hooks)
        m_hooks->saveBeforeLeaving();
    lockForLeaving();
    engine().audio().stopAllEffects();
    click();
    engine().director().replaceSceneWithFade(Level_Selection::scene(), kLeaveFade);
}

void SettingPanel::switchMusic() {
    isBackground_SoundOn = !isBackground_SoundOn;
    if (!isBackground_SoundOn) {
        engine().audio().setBackgroundMusicVolume(0);
        click();
    } else {
        click();
        engine().audio().setBackgroundMusicVolume(1.0f);
    }
    showImage(m_panelItems[2], isBackground_SoundOn ? "Setting_3_1.png" : "Setting_3_2.png");
}

void SettingPanel::switchEffects() {
    isEffect_SoundOn = !isEffect_SoundOn;
    showImage(m_panelItems[3], isEffect_SoundOn ? "Setting_4_1.png" : "Setting_4_2.png");
    engine().audio().setEffectsVolume(isEffect_SoundOn ? 1.0f : 0.0f);
    // Only a click that can be heard is played.
    if (isEffect_SoundOn)
        click();
}

void SettingPanel::capture() {
    m_shareBusy = true;
    scheduleOnce([this] { share_Manage(); }, kShareLock, "share_Manage");
    click();
    engine::Node* scene = parent();
    if (!scene)
        return;
    SceneCapture::shareLayer(*scene, *this, [this](bool shown) {
        setVisible(shown);
        if (m_hooks)
            m_hooks->showInPicture(shown);
    });
}

void SettingPanel::share_Manage() {
    m_shareBusy = false;
}

void SettingPanel::goPrevious() {
    prepareLeaving(true);
    engine().log().debug("PREVIOUS");
    disableForLeaving(true);
    scheduleOnce([this] { prev_method(); }, kLeaveDelay, "prev_method");
}

void SettingPanel::goNext() {
    prepareLeaving(false);
    disableForLeaving(false);
    scheduleOnce([this] { next_method(); }, kLeaveDelay, "next_method");
    engine().log().debug("NEXT");
}

void SettingPanel::prepareLeaving(bool previous) {
    if (neighbourLevel(previous) != 0)
        if (auto* scene = dynamic_cast<engine::Layer*>(parent()))
            scene->setKeyboardEnabled(false);
    setKeyboardEnabled(false);
    engine().audio().stopAllEffects();
    click();
}

void SettingPanel::disableForLeaving(bool previous) {
    // At either end, previous on level 1 or next on level 4, the player stays here, so m_leaving
    // is left alone and the gear still answers.
    if (neighbourLevel(previous) == 0)
        DisabledPanel();
    else
        lockForLeaving();
}

void SettingPanel::lockForLeaving() {
    DisabledPanel();
    m_leaving = true;
}

void SettingPanel::next_method() {
    openNeighbour(false);
}

void SettingPanel::prev_method() {
    openNeighbour(true);
}

void SettingPanel::openNeighbour(bool previous) {
    // Without a neighbour the level must go on as it was.
    const int level = neighbourLevel(previous);
    if (level == 0)
        return;
    if (engine::Node* scene = parent()) {
        scene->unscheduleAllCallbacks();
        scene->stopAllActions();
    }
    engine().audio().stopAllEffects();
    Selected_Level = level;
    engine().director().replaceSceneWithFade(
        SceneRegistry::firstScene(level, SceneRegistry::Entry::FromNeighbour), kLeaveFade);
}
