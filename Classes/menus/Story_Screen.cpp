#include "menus/Story_Screen.h"

#include "core/Globals.h"
#include "core/Layout.h"
#include "core/MultiLanguage.h"
#include "core/demoClass.h"
#include "engine/Engine.h"
#include "engine/actions/ScaleTo.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "kit/ButtonPulse.h"
#include "kit/HintAnimation.h"
#include "menus/Level_Selection.h"
#include "menus/SceneRegistry.h"
#include "skeleton/SkeletonNode.h"

namespace {

constexpr int kHintZOrder = 100;
constexpr float kFade = 1.0f;
constexpr int kStoryOf = 1;  // the level this story opens

}  // namespace

engine::Scene* Story_Screen::scene() {
    return sceneHolding<Story_Screen>();
}

Story_Screen* Story_Screen::create() {
    return engine::createAutoreleased<Story_Screen>();
}

bool Story_Screen::init() {
    if (!Layer::init())
        return false;
    const float sx = Layout::sx();
    const float sy = Layout::sy();
    const float inset = static_cast<float>(I5_Width);
    demoClass::QOZPromotion_ShowHomeScreenPopup(false);
    setTouchEnabled(true);
    m_background = addBackground("PillowBg_ipad_background.png");
    HintAnimation* hint = HintAnimation::create();
    addChild(hint, kHintZOrder);
    m_hint.point(storyHInt, hint);
    m_girl = addSkeleton("Girl", "idle", false, {451 * sx, 24 * sy}, {0.7f * sx, 0.7f * sy}, 2);
    schedule([this](float) { CharRandomEXP(); }, 1.0f, "CharRandomEXP");
    m_bubble = addSprite("Main_popup.png", {705 * sx - 50, 556 * sy}, {0, 0});
    m_bubble->setVisible(false);
    addStoryLabel();
    m_nextButton = addSprite("Main_next_bitton.png", {928 * sx + inset, 89 * sy + 70}, {sx, sy});
    if (isIphone5)
        narrowForWideScreen(m_background, 1.5f);
    scheduleOnce([this] { PopupShow(); }, 1.0f, "PopupShow");
    scheduleOnce([this] { firstvocal(); }, 0.7f, "firstvocal");
    scheduleKeyPadTouch();
    listenToKeys();
    listenToTouches();
    return true;
}

void Story_Screen::addStoryLabel() {
    m_storyLabel = engine::Label::createWithTTF(QozMultiLanguageString("Storyy"), "Cars", 25, {0, 0},
                                                engine::TextHAlignment::Center, engine::TextVAlignment::Top);
    m_storyLabel->setDimensions(200, 0);
    m_storyLabel->setTextColor({235, 67, 145, 255});
    m_storyLabel->setPosition(698 * Layout::sx() - 50, 597 * Layout::sy());
    m_storyLabel->setScale(0);
    m_storyLabel->setVisible(false);
    addChild(m_storyLabel);
}

void Story_Screen::firstvocal() {
    playEffect("I WISH TO INVITE ALL THE PALACE PETS FOR PJ PARTY.mp3");
}

void Story_Screen::PopupShow() {
    scheduleOnce([this] { ManageTouch(); }, 1.0f, "ManageTouch");
    for (engine::Node* node :
         {static_cast<engine::Node*>(m_bubble), static_cast<engine::Node*>(m_storyLabel)}) {
        node->setVisible(true);
        node->runAction(engine::ScaleTo::create(0.2f, Layout::sx(), Layout::sy()));
    }
}

void Story_Screen::ManageTouch() {
    m_nextButton->runAction(ButtonPulse::forever(0.2f));
    m_hint->BlinkHint({963 * Layout::sx() + static_cast<float>(I5_Width), 140 * Layout::sy()});
    m_ready = true;
}

void Story_Screen::CharRandomEXP() {
    static const char* const kExpressions[] = {"Happy", "idle", "idle_Eb", "Up"};
    m_girl->addAnimation(1, kExpressions[nextRandom() & 3], false, 0);
}

bool Story_Screen::touchBegan(engine::Vec2 point) {
    if (m_ready && isHit(m_nextButton, point))
        goOn();
    return true;
}

void Story_Screen::goOn() {
    engine().audio().stopAllEffects();
    setKeyboardEnabled(false);
    playEffect("Other button.mp3");
    m_ready = false;
    playEffect("play button.mp3");
    m_nextButton->runAction(ButtonPulse::press());
    m_hint->HideHint();
    scheduleOnce([this] { OpenPhase(); }, 0.2f, "OpenPhase");
}

void Story_Screen::OpenPhase() {
    engine().director().replaceSceneWithFade(
        SceneRegistry::firstScene(kStoryOf, SceneRegistry::Entry::FromNeighbour), kFade);
}

void Story_Screen::onKeyReleased(engine::Key /*key*/) {
    leaveFor(Level_Selection::scene(), kFade);
}
