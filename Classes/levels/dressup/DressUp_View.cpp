#include "levels/dressup/DressUp_View.h"

#include <string>

#include "core/Globals.h"
#include "core/Layout.h"
#include "engine/Engine.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "kit/ButtonPulse.h"
#include "kit/ParticleSetup.h"
#include "kit/SceneCapture.h"
#include "kit/SoundAction.h"
#include "levels/dressup/Charecter_Selection.h"
#include "levels/dressup/Wardrobe.h"
#include "menus/Level_Selection.h"
#include "menus/SettingPanel.h"

namespace {

// Where a node waits while it must be out of reach.
constexpr engine::Vec2 kOffScreen{100000, 100000};
constexpr const char* kClick = "Other button.mp3";
// One key for all unlock timers: finishDressing asks by it whether an unlock is still to come.
constexpr const char* kUnlockKey = "ManageMultitoouch";
constexpr int kButtonZOrder = 100;
constexpr int kBurstZOrder = 100;

float inset() {
    return static_cast<float>(I5_Width);
}

// Scales a design point and moves it left by the inset: with scales of 1 and an inset of 40, (47,
// 713) becomes (7, 713).
engine::Vec2 insetPoint(float x, float y) {
    return {x * Layout::sx() - inset(), y * Layout::sy()};
}

// The pet chosen in the selection; pet 1 when none was, as when the scene is opened on its own.
int chosenCharacter() {
    // A number outside 1 to 4 falls back to 1, so 3 stays 3 while 0 and 5 both give pet 1.
    return Selected_Char >= 1 && Selected_Char <= 4 ? Selected_Char : 1;
}

}  // namespace

DressUp_View::DressUp_View() : touchLock(*this, kUnlockKey, [this] { ManageMultitoouch(); }) {}
DressUp_View::~DressUp_View() = default;

engine::Scene* DressUp_View::scene() {
    return sceneHolding<DressUp_View>();
}

DressUp_View* DressUp_View::create() {
    return engine::createAutoreleased<DressUp_View>();
}

bool DressUp_View::init() {
    if (!initLevel(settingDressup))
        return false;
    engine().audio().stopAllEffects();
    const int pet = chosenCharacter();
    const Outfit arrivedIn = Outfit::stored(pet);
    touchLock.lock();
    setTouchEnabled(true);
    background = addBackground("DressUp_ipad_background.png");
    particles = ParticleSetup::create();
    addChild(particles, kBurstZOrder);
    // This scene has a previous button of its own and no next level.
    settingPanel()->previousButton()->setPosition(kOffScreen);
    settingPanel()->nextButton()->setPosition(kOffScreen);
    addButtons();
    carpet = addPlacedSprite("DressUp_carpet.png", {632, 160});
    m_wardrobe = std::make_unique<Wardrobe>(services(), touchLock, *particles, rig, pet, arrivedIn);
    characterLayer = engine::Layer::create();
    addChild(characterLayer);
    rig = CharacterRig::forDressUp(*characterLayer, pet, arrivedIn);
    startExpressionTimer();
    m_wardrobe->addFlyingItems();
    m_wardrobe->comeInAfter(0.5f);
    playEffect("TIME TO DRESS UP .mp3");
    schedule([this](float) { PhaseComplate(); }, 0, "PhaseComplate");
    scheduleKeyPadTouch();
    openForInput(background, 1.5f);
    return true;
}

void DressUp_View::addButtons() {
    const float unit = Layout::sbar();
    doneButton = addSprite("stting_Done.png", {966 * Layout::sx() + 2 * inset(), 713 * Layout::sy()},
                           {unit, unit}, kButtonZOrder);
    // Home and share are built out of reach and come into view only in finishDressing.
    homeButton = addSprite("Setting_2_1.png", kOffScreen, {unit, unit}, kButtonZOrder);
    shareButton = addSprite("Setting_5_1.png", kOffScreen, {unit, unit}, kButtonZOrder);
    previousButton = addSprite("stting_Pre.png", Layout::point(703, 713), {unit, unit});
}

// RandomEXp1 to RandomEXp4: only the shown pet's runs.
void DressUp_View::startExpressionTimer() {
    schedule([this](float) { rig.showExpression(CharacterRig::expression(nextRandom())); }, 1.0f,
             "RandomEXp" + std::to_string(rig.character));
}

void DressUp_View::ManageMultitoouch() {
    touchLock.unlock();
}

// The wardrobe notes an item at the tap, not on landing, so one still in flight is stored as well.
void DressUp_View::SetClothman() {
    m_wardrobe->worn().store(rig.character);
}

void DressUp_View::saveBeforeLeaving() {
    SetClothman();
}

void DressUp_View::showInPicture(bool shown) {
    if (shown)
        showall();
    else
        hideall();
}

void DressUp_View::hideall() {
    setButtonsVisible(false);
    m_wardrobe->setVisible(false);
}

void DressUp_View::showall() {
    setButtonsVisible(true);
    m_wardrobe->setVisible(true);
}

void DressUp_View::setButtonsVisible(bool visible) {
    for (engine::Sprite* button : {doneButton, homeButton, shareButton, previousButton})
        button->setVisible(visible);
}

void DressUp_View::sharemanage() {
    isSharing = false;
}

void DressUp_View::PhaseComplate() {
    if (!m_wardrobe->allKindsTried())
        return;
    settingPanel()->OpenSettingPanel();
    doneButton->runAction(ButtonPulse::forever(0.2f));
    unschedule("PhaseComplate");
}

void DressUp_View::FullScreenParticle() {
    // The lowest bit of the draw picks the line: an even number praises the looks, an odd one
    // announces the party.
    const bool pretty = (nextRandom() & 1) == 0;
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.4f),
         pretty ? SoundAction::create("WOW YOU LOOK SO PRETTY NOW .mp3", 2.5f, 0)
                : SoundAction::create("YOU TOTTALY READY FOR THE PARTY LET'S ROCK .mp3", 3.5f, 0)}));
    particles->ResetParticle(true, Layout::point(512, 768), 0.5f);
}

void DressUp_View::SharScren() {
    playEffect(kClick);
    SceneCapture::shareLayer(*this, *this, [this](bool shown) { setButtonsVisible(shown); });
}

bool DressUp_View::touchBegan(engine::Vec2 point) {
    if (isHit(previousButton, point) && !touchLock.isLocked())
        goPrevious();
    if (isHit(doneButton, point))
        finishDressing();
    if (isHit(shareButton, point) && !touchLock.isLocked() && !isSharing)
        startSharing();
    if (isHit(homeButton, point))
        goHome();
    if (!touchLock.isLocked())
        m_wardrobe->touch(point);
    return true;
}

void DressUp_View::goPrevious() {
    playEffect(kClick);
    touchLock.lockFor(1.0f);
    previousButton->runAction(ButtonPulse::press());
    SetClothman();
    setTouchEnabled(false);
    engine().director().replaceSceneWithFade(Charecter_Selection::scene(), 1.5f);
}

void DressUp_View::finishDressing() {
    playEffect(kClick);
    doneButton->runAction(ButtonPulse::press());
    homeButton->setPosition(insetPoint(47, 713));
    shareButton->setPosition(insetPoint(143, 713));
    doneButton->setPosition(kOffScreen);
    settingPanel()->setPosition(kOffScreen);
    previousButton->setPosition(insetPoint(47, 620));
    homeButton->runAction(ButtonPulse::forever(0.2f));
    FullScreenParticle();
    m_wardrobe->putAway();
    // A first fill called off would have lifted the lock that previous and share wait for.
    if (touchLock.isLocked() && !touchLock.isUnlockPending())
        touchLock.unlockAfter(0.7f);
}

void DressUp_View::startSharing() {
    scheduleOnce([this] { sharemanage(); }, 3.0f, "sharemanage");
    isSharing = true;
    playEffect(kClick);
    shareButton->runAction(ButtonPulse::press());
    touchLock.lockFor(1.0f);
    scheduleOnce([this] { SharScren(); }, 0.2f, "SharScren");
}

void DressUp_View::goHome() {
    setKeyboardEnabled(false);
    playEffect(kClick);
    SetClothman();
    homeButton->runAction(ButtonPulse::press());
    setTouchEnabled(false);
    engine().director().replaceSceneWithFade(Level_Selection::scene(), 1.0f);
}

engine::Scene* DressUp_View::backKeyScene() {
    return Charecter_Selection::scene();
}
