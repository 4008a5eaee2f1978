#include "menus/Level_Selection.h"

#include <string>

#include "core/Globals.h"
#include "core/Layout.h"
#include "core/SceneTable.h"
#include "core/demoClass.h"
#include "engine/Engine.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "kit/MyEffect.h"
#include "kit/SoundAction.h"
#include "menus/Main_Screen.h"
#include "menus/SceneRegistry.h"

namespace {

constexpr float kHomeFade = 1.0f;
// Seconds between the starts of neighbouring boards: board 3 starts 3 * 0.2 = 0.6 s after
// LevelShow.
constexpr float kBoardPopInterval = 0.2f;

}  // namespace

engine::Scene* Level_Selection::scene() {
    return sceneHolding<Level_Selection>();
}

Level_Selection* Level_Selection::create() {
    return engine::createAutoreleased<Level_Selection>();
}

bool Level_Selection::init() {
    if (!Layer::init())
        return false;
    demoClass::QOZPromotion_ShowHomeScreenPopup(false);
    setTouchEnabled(true);
    m_background = addBackground("LvlScreen_Bgipad.png");
    buildPet();
    buildBoards();
    scheduleOnce([this] { LevelShow(); }, 1.0f, "LevelShow");
    buildHomeButton();
    scheduleOnce([this] { ShowMOre(); }, 1.0f, "ShowMOre");
    openForInput(m_background);
    return true;
}

void Level_Selection::buildPet() {
    addSprite("shedow.png", {545, 123}, {1, 1})->setFlippedX(true);
    addSkeleton("character_4_1", "Idle_Eb", true, {492, 77}, {0.75f, 0.75f});
    addSprite("Dressup_Char4_Dress.png", {573, 241}, {0.8f, 0.8f});
}

// The positions are kept because showBoard moves to them and chooseBoard places its burst there.
// Scale 0 keeps the boards unseen until showBoard grows them.
void Level_Selection::buildBoards() {
    const float sx = Layout::sx();
    const float sy = Layout::sy();
    m_boardPositions = {engine::Vec2{267 * sx, 542 * sy}, engine::Vec2{796 * sx, 540 * sy},
                        engine::Vec2{268 * sx, 221 * sy}, engine::Vec2{797 * sx, 222 * sy}};
    for (int i = 0; i < kBoardCount; ++i)
        m_boards[i] = addSprite("LvlScreen_" + std::to_string(i + 1) + ".png", m_boardPositions[i], {0, 0});
}

void Level_Selection::buildHomeButton() {
    m_homeButton = addCornerButton("stting_Home.png");
}

// Starts all boards in the same call; the stagger comes from the delay inside each board's own
// sequence.
void Level_Selection::LevelShow() {
    for (int i = 0; i < kBoardCount; ++i)
        showBoard(i);
}

// The move, the spin and the growth run together. The spin of 1440 degrees is four full turns in
// 0.25 s, while the growth takes 0.5 s, so board 2 starts at 0.4 s and has its full size at 0.9 s.
void Level_Selection::showBoard(int index) {
    const float wait = kBoardPopInterval * static_cast<float>(index);
    m_boards[index]->runAction(engine::Sequence::create(
        {engine::DelayTime::create(wait),
         engine::Spawn::create(
             {engine::EaseBounceOut::create(engine::MoveTo::create(0.25f, m_boardPositions[index])),
              engine::RotateTo::create(0.25f, 1440),
              engine::EaseBackOut::create(engine::ScaleTo::create(0.5f, Layout::sx(), Layout::sy()))})}));
    // The sound has the same wait as the board, so it is heard as that board starts to pop.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(wait), SoundAction::create("window pop up.mp3", 0.6f, 0)}));
}

void Level_Selection::ShowMOre() {
    demoClass::QOZPromotion_ShowMoreButton();
}

// Home is tested first, and the loop stops at the first board hit, so one touch makes at most one
// choice. A miss returns true as well.
bool Level_Selection::touchBegan(engine::Vec2 point) {
    if (isHit(m_homeButton, point)) {
        goHome();
        return true;
    }
    for (int i = 0; i < kBoardCount; ++i) {
        if (isHit(m_boards[i], point)) {
            chooseBoard(i);
            break;
        }
    }
    return true;
}

void Level_Selection::goHome() {
    setKeyboardEnabled(false);
    const float s = Layout::sbar();
    m_homeButton->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.1f, s * 1.1f), engine::ScaleTo::create(0.1f, s * 1.2f)}));
    setTouchEnabled(false);
    playEffect("Other button.mp3");
    engine().director().replaceSceneWithFade(Main_Screen::scene(), kHomeFade);
}

void Level_Selection::chooseBoard(int index) {
    setKeyboardEnabled(false);
    setTouchEnabled(false);
    playEffect("particle 1.mp3");
    MyEffect::SimpleJelly(m_boards[index], 0.1f, 0.1f);
    addChild(makeBurst("ToolCompleteParticle1.plist", m_boardPositions[index]), 100);
    Selected_Level = SceneTable::levels().at(static_cast<size_t>(index)).number;
    scheduleOnce([this] { OpenPhase(); }, 0.2f, "OpenPhase");
}

void Level_Selection::OpenPhase() {
    demoClass::QOZPromotion_HideMoreButton();
    engine().director().replaceSceneWithFade(
        SceneRegistry::firstScene(Selected_Level, SceneRegistry::Entry::FromLevelSelection), 1.0f);
}

void Level_Selection::onKeyReleased(engine::Key key) {
    if (key == engine::Key::Back)
        leaveFor(Main_Screen::scene(), kHomeFade);
}
