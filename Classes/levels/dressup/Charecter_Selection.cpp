#include "levels/dressup/Charecter_Selection.h"

#include <string>

#include "core/Globals.h"
#include "core/Layout.h"
#include "core/MultiLanguage.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "levels/dressup/DressUp_View.h"
#include "levels/dressup/Outfit.h"
#include "menus/Level_Selection.h"

namespace {

constexpr float kLeaveFade = 1.0f;
constexpr float kDressUpFade = 1.5f;
// Half the side of the square that takes a tap, applied without any layout scale: a marker
// standing at (808, 345) covers x 758 to 858 and y 295 to 395.
constexpr float kSquareHalf = 50;

struct ChairPlace {
    engine::Vec2 at;
    const char* image;
};

// Pet 1 sits on chair 4, pet 2 on chair 3, pet 3 on chair 2 and pet 4 on chair 1.
const std::array<ChairPlace, 4> kChairs{{{{196, 297}, "DressUp_Sele_chair.png"},
                                         {{406, 213}, "DressUp_Sele_chair_Cross.png"},
                                         {{620, 299}, "DressUp_Sele_chair.png"},
                                         {{837, 227}, "DressUp_Sele_chair_Cross.png"}}};
// In pet order, whereas kChairs runs from left to right, so the two tables are opposed: the first
// point, x 808, belongs to the last chair, x 837.
const std::array<engine::Vec2, 4> kSelectionPoints{{{808, 345}, {651, 375}, {372, 320}, {200, 404}}};

// The container of each pet's rig: its z-order and its corner, as it stands.
struct ContainerPlace {
    // Pets 1 and 3 have 1 and so draw in front of pets 2 and 4 where their rigs overlap.
    int zOrder;
    engine::Vec2 at;
};
const std::array<ContainerPlace, 4> kContainers{
    {{1, {441, 7}}, {0, {0, 0}}, {1, {179, -79}}, {0, {-622, 49}}}};

}  // namespace

engine::Scene* Charecter_Selection::scene() {
    return sceneHolding<Charecter_Selection>();
}

Charecter_Selection* Charecter_Selection::create() {
    return engine::createAutoreleased<Charecter_Selection>();
}

bool Charecter_Selection::init() {
    if (!Layer::init())
        return false;
    setTouchEnabled(true);
    background = addBackground("PonySelectionBG.png");
    backButton = addCornerButton("back.png");
    addTitle();
    addChairsAndMarkers();
    addRigs();
    startExpressionTimers();
    scheduleOnce([this] { StartingSound(); }, 0.1f, "StartingSound");
    scheduleKeyPadTouch();
    openForInput(background, 1.5f);
    // The scene's own key listener: the back key leaves also after a pet is chosen, which switches the
    // layer's own key handling off.
    listenToKeys();
    return true;
}

void Charecter_Selection::addTitle() {
    titleLabel =
        engine::Label::createWithTTF(QozMultiLanguageString("Choose Your Character"), "GROBOLD", 48, {0, 0},
                                     engine::TextHAlignment::Center, engine::TextVAlignment::Top);
    setFullScale(titleLabel);
    titleLabel->setPosition(522, 683);
    titleLabel->setTextColor({0, 0, 0, 255});
    titleLabel->setDimensions(550, 0);
    addChild(titleLabel);
}

void Charecter_Selection::addChairsAndMarkers() {
    for (size_t i = 0; i < kChairs.size(); ++i) {
        selectionPoints[i] = Layout::point(kSelectionPoints[i]);
        chairs[i] = addPlacedSprite(kChairs[i].image, kChairs[i].at);
    }
    for (size_t i = 0; i < markers.size(); ++i) {
        markers[i] = addSprite("Lvl_selection_dmy_character_" + std::to_string(i + 1) + ".png",
                               selectionPoints[i], {1, 1});
        markers[i]->setFlippedX(i == 1 || i == 2);
        markers[i]->setVisible(false);
    }
}

void Charecter_Selection::addRigs() {
    for (int character = 1; character <= kCharacters; ++character) {
        const ContainerPlace& place = kContainers.at(slot(character));
        engine::Layer* box = engine::Layer::create();
        box->setPosition(place.at);
        addChild(box, place.zOrder);
        containers.at(slot(character)) = box;
        // The clothes come from the globals at this moment, so an outfit must be stored before
        // this scene is built if it is to show here.
        rigs.at(slot(character)) = CharacterRig::forSelection(*box, character, Outfit::stored(character));
    }
}

// randomEXPChar1 to randomEXPChar4, one a pet, each drawing its own expression every second.
void Charecter_Selection::startExpressionTimers() {
    // The number is captured by value because the loop variable is gone when a timer fires, and a
    // key for each pet lets the four timers run side by side.
    for (int character = 1; character <= kCharacters; ++character)
        schedule([this, character](
                     float) { rig(character).queueExpression(CharacterRig::expression(nextRandom())); },
                 1.0f, "randomEXPChar" + std::to_string(character));
}

void Charecter_Selection::StartingSound() {
    playEffect("CHOOSE YOUR FAVORITE CHARACTER.mp3");
}

bool Charecter_Selection::touchBegan(engine::Vec2 point) {
    // The back button is tested before the pets, and characterAt's 0 counts as false, so a tap
    // that meets neither changes nothing.
    if (isHit(backButton, point))
        leaveForLevelSelection();
    else if (const int character = characterAt(point))
        chooseCharacter(character);
    return true;
}

int Charecter_Selection::characterAt(engine::Vec2 point) const {
    for (int character = 1; character <= kCharacters; ++character) {
        const engine::Vec2 corner =
            markers.at(slot(character))->position() - engine::Vec2(kSquareHalf, kSquareHalf);
        if (engine::Rect(corner, {2 * kSquareHalf, 2 * kSquareHalf}).containsPoint(point))
            return character;
    }
    return 0;
}

// Touch goes off before the half-second wait, so that a second tap does not pick another pet or
// start a second burst while lvlredirect is still to come.
void Charecter_Selection::chooseCharacter(int character) {
    playEffect("particle 1.mp3");
    setTouchEnabled(false);
    setKeyboardEnabled(false);
    Selected_Char = character;
    scheduleOnce([this] { lvlredirect(); }, 0.5f, "lvlredirect");
    engine::ParticleSystem* burst = engine::ParticleSystem::create("ToolCompleteParticle1.plist");
    burst->setPosition(selectionPoint(character));
    addChild(burst);
}

void Charecter_Selection::lvlredirect() {
    engine().director().replaceSceneWithFade(DressUp_View::scene(), kDressUpFade);
}

void Charecter_Selection::leaveForLevelSelection() {
    engine().audio().stopAllEffects();
    setKeyboardEnabled(false);
    playEffect("Other button.mp3");
    engine().director().replaceSceneWithFade(Level_Selection::scene(), kLeaveFade);
}

void Charecter_Selection::onKeyReleased(engine::Key /*key*/) {
    leaveFor(Level_Selection::scene(), kLeaveFade);
}
