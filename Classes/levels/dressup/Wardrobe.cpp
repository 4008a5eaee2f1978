#include "levels/dressup/Wardrobe.h"

#include <array>
#include <string>

#include "core/Globals.h"
#include "core/Layout.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBackInOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/scene/Sprite.h"
#include "kit/MyEffect.h"
#include "kit/ParticleSetup.h"
#include "kit/SoundAction.h"
#include "levels/common/TouchLock.h"
#include "levels/dressup/CharacterRig.h"

namespace {

using engine::Vec2;

// Where a node waits while it must be out of reach.
constexpr Vec2 kOffScreen{100000, 100000};
constexpr const char* kSelectionSound = "main pannel tool selection.mp3";
// The keys let a pending step be called off: HideAllItem drops the fill, putAway the entrance too.
constexpr const char* kFillKey = "SelectedItemCome";
constexpr const char* kComeKey = "First_ComeAction";

// What sets one kind apart in the wardrobe. Heights are design points.
struct KindLook {
    const char* offImage;
    const char* onImage;
    float buttonY;       // where the button is built, off the left edge
    float buttonShownY;  // where it slides to
    float thumbnailY;    // where its thumbnails wait, at their button
    const char* sparkle;
    void (Wardrobe::*putOn)();
    const char* putOnKey;
    void (Wardrobe::*appreciation)();
    GameKit::SoundFiles lines;
};

// clang-format off
const std::array<KindLook, 3> kLooks{{
    {"DressUp_dress_off.png", "DressUp_dress_on.png", 566, 566, 642, "1. sparkle.mp3",
     &Wardrobe::SetDressOnChar, "SetDressOnChar", &Wardrobe::appriciationDress,
     {"AMAZING .mp3", "AWESOME DRESS .mp3", "GEAT STYLE .mp3", "BEAUTIFUL DRESS .mp3", "AUDIO 04/WOW .mp3",
      "LOVELY DRESS .mp3", "TOO GOOD .mp3"}},
    {"DressUp_cap_off.png", "DressUp_cap_on.png", 387, 387, 466, "2. sparkle.mp3",
     &Wardrobe::SetCapOnChar, "SetCapOnChar", &Wardrobe::appriciationCap,
     {"FANTASTIC .mp3", "STYLISH CAP .mp3", "SUPER COOL .mp3", "GEAT STYLE .mp3", "TOO GOOD .mp3",
      "MY FAVORITE CAP .mp3", "TOO GOOD .mp3"}},
    {"DressUp_goggle_off.png", "DressUp_goggle_on.png", 206, 225, 297, "3. sparkle.mp3",
     &Wardrobe::SetgoglOnChar, "SetgoglOnChar", &Wardrobe::appriciationGogle,
     {"FANTASTIC .mp3", "TERRIFIC GLERES.mp3", "SUPER COOL .mp3", "TOO GOOD .mp3", "WOW .mp3",
      "COOL GLERES .mp3"}},
}};
// clang-format on

const KindLook& lookOf(ItemKind kind) {
    // The enum's value is the index, so kLooks must keep the order dress, cap, goggles.
    return kLooks.at(static_cast<size_t>(kind));
}

float inset() {
    return static_cast<float>(I5_Width);
}

// A design point moved left by the wide-screen inset.
Vec2 insetPoint(float x, float y) {
    return {x * Layout::sx() - inset(), y * Layout::sy()};
}

Vec2 fullScale() {
    return {Layout::sx(), Layout::sy()};
}

engine::Sprite* addSprite(engine::Node& layer, const std::string& file, Vec2 at, float scale) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    sprite->setPosition(at);
    sprite->setScale(scale);
    layer.addChild(sprite);
    return sprite;
}

// Grows to full scale while it moves, in duration.
engine::Spawn* growTo(float duration, Vec2 point) {
    const Vec2 full = fullScale();
    return engine::Spawn::create(
        {engine::ScaleTo::create(duration, full.x, full.y), engine::MoveTo::create(duration, point)});
}

engine::Sequence* delayThen(float delay, engine::Action* action) {
    return engine::Sequence::create({engine::DelayTime::create(delay), action});
}

}  // namespace

Wardrobe::Wardrobe(const LevelServices& level, TouchLock& touchLock, ParticleSetup& bursts,
                   const CharacterRig& rig, int character, const Outfit& arrivedIn)
    : m_level(level),
      m_touchLock(touchLock),
      m_bursts(bursts),
      m_rig(rig),
      m_character(character),
      m_worn(arrivedIn) {
    engine::Node& view = level.layer();
    const float unit = Layout::sbar();
    categoryPanel = addSprite(view, "DressUp_panel.png", Layout::point(83, 403), 0);
    itemPanel = addSprite(view, "DressUp_panel.png", Layout::point(203, 397), 0);
    for (const ItemKind kind : kItemKinds)
        kindOf(kind).button =
            addSprite(view, lookOf(kind).offImage, Layout::point(-200, lookOf(kind).buttonY), unit);
    // Until the first HideAllItem they wait at the x they are built at, without the inset.
    for (const ItemKind kind : kItemKinds)
        for (int item = 1; item <= 3; ++item)
            kindOf(kind).thumbnails.at(static_cast<size_t>(item - 1)) =
                addSprite(view, Outfit::thumbnailImage(character, kind, item),
                          Layout::point(83, lookOf(kind).thumbnailY), 0);
    itemSlots = {insetPoint(191, 585), insetPoint(196, 419), insetPoint(198, 245)};
}

void Wardrobe::addFlyingItems() {
    for (const ItemKind kind : kItemKinds)
        kindOf(kind).flying =
            addSprite(m_level.layer(), Outfit::wornImage(m_character, kind, 1), Layout::point(246, 631), 0);
}

void Wardrobe::comeInAfter(float delay) {
    m_level.layer().scheduleOnce([this] { First_ComeAction(); }, delay, kComeKey);
}

void Wardrobe::popUpSounds() {
    m_level.layer().runAction(engine::Repeat::create(SoundAction::create("Tool Pop up.mp3", 0.2f, 0), 3));
}

void Wardrobe::First_ComeAction() {
    popUpSounds();
    float delay = 0.2f;
    for (const ItemKind kind : kItemKinds) {
        kindOf(kind).button->runAction(
            delayThen(delay, engine::EaseBackInOut::create(
                                 engine::MoveTo::create(0.2f, insetPoint(77, lookOf(kind).buttonShownY)))));
        delay += 0.2f;
    }
    itemPanel->runAction(delayThen(0.8f, growTo(0.1f, insetPoint(203, 397))));
    categoryPanel->runAction(delayThen(0.8f, growTo(0.1f, insetPoint(83, 403))));
    m_level.layer().scheduleOnce([this] { SelectedItemCome(); }, 1.0f, kFillKey);
}

void Wardrobe::SelectedItemCome() {
    popUpSounds();
    Kind& shown = kindOf(m_currentCategory);
    shown.button->setImage(lookOf(m_currentCategory).onImage);
    for (size_t slot = 0; slot < shown.thumbnails.size(); ++slot)
        shown.thumbnails[slot]->runAction(
            delayThen(0.2f * static_cast<float>(slot), growTo(0.1f, itemSlots[slot])));
    m_touchLock.unlockAfter(0.7f);
}

void Wardrobe::HideAllItem() {
    m_level.layer().unschedule(kFillKey);
    for (const ItemKind kind : kItemKinds)
        kindOf(kind).button->setImage(lookOf(kind).offImage);
    for (size_t slot = 0; slot < 3; ++slot)
        for (const ItemKind kind : kItemKinds) {
            engine::Sprite* thumbnail = kindOf(kind).thumbnails[slot];
            thumbnail->stopAllActions();
            thumbnail->setScale(0);
            thumbnail->setPosition(insetPoint(83, lookOf(kind).thumbnailY));
        }
}

void Wardrobe::putAway() {
    m_level.layer().unschedule(kComeKey);
    HideAllItem();
    for (const ItemKind kind : kItemKinds) {
        kindOf(kind).button->stopAllActions();
        kindOf(kind).button->setPosition(kOffScreen);
    }
    for (engine::Sprite* panel : {itemPanel, categoryPanel}) {
        panel->stopAllActions();
        panel->setPosition(kOffScreen);
    }
}

void Wardrobe::touch(Vec2 point) {
    for (const ItemKind kind : kItemKinds)
        if (GameKit::isHit(kindOf(kind).button, point)) {
            chooseCategory(kind);
            return;
        }
    for (int item = 1; item <= 3; ++item)
        for (const ItemKind kind : kItemKinds) {
            // A thumbnail still flying in, or still wobbling from a tap, waits.
            const engine::Sprite* shown = thumbnail(kind, item);
            if (GameKit::isHit(shown, point) && shown->numberOfRunningActions() == 0) {
                pickItem(kind, item, point);
                return;
            }
        }
}

void Wardrobe::chooseCategory(ItemKind kind) {
    m_level.kit().playEffect(kSelectionSound);
    m_touchLock.lockFor(0.7f);
    MyEffect::SimpleJelly(kindOf(kind).button, 0.1f, 0.1f);
    m_currentCategory = kind;
    HideAllItem();
    m_level.layer().scheduleOnce([this] { SelectedItemCome(); }, 0.1f, kFillKey);
}

void Wardrobe::pickItem(ItemKind kind, int item, Vec2 finger) {
    Kind& picked = kindOf(kind);
    picked.chosen = true;
    m_level.kit().playEffect(kSelectionSound);
    m_touchLock.lock();
    MyEffect::SimpleJelly(thumbnail(kind, item), 0.1f, 0.1f);
    if (m_worn[kind] == item) {
        m_rig.wear(kind, 0);
        m_worn[kind] = 0;
        m_touchLock.unlockAfter(0.2f);
        return;
    }
    m_worn[kind] = item;
    picked.flying->setImage(Outfit::wornImage(m_character, kind, item));
    picked.flying->setPosition(finger);
    picked.flying->runAction(growTo(0.2f, m_rig.targetPoint(kind)));
    const KindLook& look = lookOf(kind);
    m_level.layer().scheduleOnce([this, &look] { (this->*look.putOn)(); }, 0.2f, look.putOnKey);
}

void Wardrobe::SetDressOnChar() {
    putOn(ItemKind::Dress);
}

void Wardrobe::SetCapOnChar() {
    putOn(ItemKind::Cap);
}

void Wardrobe::SetgoglOnChar() {
    putOn(ItemKind::Goggles);
}

void Wardrobe::putOn(ItemKind kind) {
    Kind& arriving = kindOf(kind);
    // The flight's last step is still to come; left running, it would show the copy over the pet again.
    arriving.flying->stopAllActions();
    arriving.flying->setScale(0);
    m_rig.wear(kind, m_worn[kind]);
    m_bursts.ResetParticle1(false, m_rig.targetPoint(kind), 0);
    m_level.kit().playEffect(lookOf(kind).sparkle);
    m_touchLock.unlockAfter(0.2f);
    if ((m_level.kit().nextRandom() % 100 + 1) % 2 == 0)
        (this->*lookOf(kind).appreciation)();
}

void Wardrobe::appriciationDress() {
    appreciate(ItemKind::Dress);
}

void Wardrobe::appriciationCap() {
    appreciate(ItemKind::Cap);
}

void Wardrobe::appriciationGogle() {
    appreciate(ItemKind::Goggles);
}

void Wardrobe::appreciate(ItemKind kind) {
    m_level.kit().playEffect(m_level.kit().oneOf(lookOf(kind).lines));
}

// Changes visibility alone, so scales and positions are as before when the wardrobe is shown
// again. The flying copies are left out; between flights they are at scale 0.
void Wardrobe::setVisible(bool visible) {
    for (const ItemKind kind : kItemKinds)
        kindOf(kind).button->setVisible(visible);
    itemPanel->setVisible(visible);
    categoryPanel->setVisible(visible);
    for (const ItemKind kind : kItemKinds)
        for (engine::Sprite* shown : kindOf(kind).thumbnails)
            shown->setVisible(visible);
}

// Looks at taps, not at what is worn: an outfit the pet arrived in does not count until its kind
// is tapped.
bool Wardrobe::allKindsTried() const {
    for (const Kind& kind : m_kinds)
        if (!kind.chosen)
            return false;
    return true;
}
