#include "menus/Main_Screen.h"

#include <algorithm>
#include <functional>

#include "core/Globals.h"
#include "core/Layout.h"
#include "core/demoClass.h"
#include "engine/Engine.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBackInOut.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "kit/ButtonPulse.h"
#include "menus/Level_Selection.h"
#include "skeleton/SkeletonNode.h"

namespace {

// The LanguageID values for which the title jumps and answers taps; with another value it stays
// still after sliding in. The array takes its length from the list, so a value can be added
// without further changes.
constexpr std::array kJumpingTitleLanguages{54, 13, 19, 10, 15, 34, 41, 29, 26, 2, 21};

bool titleJumps() {
    return std::find(kJumpingTitleLanguages.begin(), kJumpingTitleLanguages.end(), LanguageID) !=
           kJumpingTitleLanguages.end();
}

// Waits, then moves to a place with a back-in-out ease; then calls arrived.
void slideIn(engine::Node* node, float delay, float duration, engine::Vec2 place,
             std::function<void()> arrived = nullptr) {
    // The callback stands last in the sequence, so it runs only after the move has ended. With a
    // delay of 0.2 s and a duration of 0.4 s, the play button arrives at 0.6 s.
    node->runAction(
        engine::Sequence::create({engine::DelayTime::create(delay),
                                  engine::EaseBackInOut::create(engine::MoveTo::create(duration, place)),
                                  engine::CallFunc::create(std::move(arrived))}));
}

void pressBounce(engine::Node* button) {
    button->runAction(ButtonPulse::press());
}

}  // namespace

engine::Scene* Main_Screen::scene() {
    return sceneHolding<Main_Screen>();
}

Main_Screen* Main_Screen::create() {
    return engine::createAutoreleased<Main_Screen>();
}

bool Main_Screen::init() {
    if (!Layer::init())
        return false;
    setKeyboardEnabled(true);
    setTouchEnabled(true);
    engine().audio().playBackgroundMusic("MUSIC.mp3", true);
    resetDressUp();
    m_titleBusy = true;
    m_background = addBackground("main_Ipadbg.png");
    buildButtons();
    buildParty();
    scheduleOnce([this] { ButtonEffect(); }, 1.0f, "ButtonEffect");
    schedule([this](float dt) { RandomExp(dt); }, 1.0f, "RandomExp");
    scheduleOnce([this] { titleSoundon(); }, 0.5f, "titleSoundon");
    scheduleOnce([this] { show_popup(); }, 1.0f, "show_popup");
    if (isIphone5)
        narrowForWideScreen(m_background);
    listenToTouches();
    return true;
}

void Main_Screen::resetDressUp() {
    // The list holds addresses, so the loop writes to the globals themselves. A new choice must be
    // added here to be cleared on the return home.
    for (int32_t* choice : {&Char1Dress, &Char1Cap, &Char1Gogal, &Char2Dress, &Char2Cap, &Char2Gogal,
                            &Char3Dress, &Char3Cap, &Char3Gogal, &Char4Dress, &Char4Cap, &Char4Gogal})
        *choice = 0;
    Selected_Char = 0;
}

void Main_Screen::buildButtons() {
    const float sx = Layout::sx();
    const float sy = Layout::sy();
    const float s = Layout::sbar();
    // The x where both switches come to rest. Their starting x lacks the I5_Width part, so they
    // also drift sideways as they slide in when it is not 0.
    const float switchX = 50 * sx - 3.0f * static_cast<float>(I5_Width);
    m_playButton = addSprite("main_Play.png", {593 * sx, -241 * sy}, {sx, sy}, 10);
    slideIn(m_playButton, 0.2f, 0.4f, {593 * sx, 268 * sy});
    m_musicButton = addSprite(isBackground_SoundOn ? "main_Sound_On.png" : "main_Sound_Off.png",
                              {50 * sx, -290 * sy}, {sx, sy});
    // The 25 is taken off after scaling: with sy = 1 the button rests at 610, with sy = 2 at 1245.
    slideIn(m_musicButton, 0.6f, 0.4f, {switchX, 635 * sy - 25});
    m_effectsButton =
        addSprite(isEffect_SoundOn ? "Setting_4_1.png" : "Setting_4_2.png", {50 * sx, 900 * sy}, {sx, sy});
    slideIn(m_effectsButton, 0.3f, 0.4f, {switchX, 704 * sy});
    // Touches for play are tested against this hidden sprite, so the touch area is there from the
    // start and does not follow the button's slide or pulse. The music switch has one too; the
    // effects switch is hit by its own box.
    m_playHitBox = addSprite("close.png", {592, 290}, {3 * s, 3 * s});
    m_playHitBox->setVisible(false);
    m_musicHitBox = addSprite("close.png", {43 - 3.0f * static_cast<float>(I5_Width), 619}, {s, s});
    m_musicHitBox->setVisible(false);
    m_title = addSprite("English.png", {741 * sx, 1280 * sy}, {sx, sy});
    // The jumps set the title's position outright, so they wait for the entry move to end.
    slideIn(m_title, 0.3f, 1.0f, {741 * sx, 615 * sy}, [this] {
        if (titleJumps())
            jumpTitle();
    });
}

void Main_Screen::buildParty() {
    const float sx = Layout::sx();
    const float sy = Layout::sy();
    engine::ParticleSystem* feathers = engine::ParticleSystem::create("cover_feathers_03.plist");
    feathers->setPosition(512 * sx, 450 * sy);
    addChild(feathers);
    // This pet and Pet1 have scale 0 and do not show; the dressed ones from buildDressedPets are
    // the ones seen. They still fill their slots, because RandomExp uses every slot of
    // m_characters without a null test.
    m_characters[Pet4] = addSkeleton("character_4_1", "Happy_EB", false, {905 * sx, 173 * sy}, {0, 0}, 2);
    m_characters[Pet1] = addSkeleton("Character_1", "Happy_EB", false, {172 * sx, 305 * sy}, {0, 0});
    addSprite("mainscreen_chair.png", {519, 310}, {1, 1});
    m_characters[Girl] = addSkeleton("Girl", "Happy", false, {497 * sx, 82 * sy}, {0.6f * sx, 0.6f * sy});
    buildDressedPets();
    addSprite("main_Table.png", {517 * sx, 187 * sy}, {sx, sy});
}

void Main_Screen::buildDressedPets() {
    const float sx = Layout::sx();
    const float sy = Layout::sy();
    addSprite("shedow.png", {153, 132}, {1, 1});
    addSprite("Lvl_selection_dmy_character_3.png", {907, 187}, {0.8f, 0.8f});
    m_characters[DressedPet4] = addSkeleton("DressUp_character_4_1", "Happy_EB", false, {833 * sx, 9 * sy},
                                            {0.8f * sx, 0.8f * sy}, 2);
    addSprite("Dressup_Char4_Dress.png", {930, 183}, {0.9f, 0.9f}, 2);
    addSprite("Lvl_selection_dmy_character_2.png", {147, 247}, {-0.8f, 0.8f});
    // The negative x scale mirrors the pet; its body and dress sprites carry the same sign, so
    // they face the same way.
    m_characters[DressedPet2] = addSkeleton("DressUp_Character_2", "Happy_EB", false, {222 * sx, 65 * sy},
                                            {-0.8f * sx, 0.8f * sy}, 2);
    addSprite("shedow.png", {892, 69}, {1, 1})->setFlippedX(true);
    addSprite("Dressup_Char2_Dress.png", {142, 246}, {-0.8f, 0.8f}, 2);
}

void Main_Screen::ButtonEffect() {
    m_playButton->runAction(ButtonPulse::swellTwiceEvery(2));
    m_musicButton->runAction(ButtonPulse::swellTwiceEvery(3));
    m_effectsButton->runAction(ButtonPulse::swellTwiceEvery(5));
}

// A jump by {0, 0} lands where it began, so the title hops in place, once a second, without
// drifting.
void Main_Screen::jumpTitle() {
    m_title->runAction(
        engine::RepeatForever::create(engine::JumpBy::create(1.0f, {0, 0}, 10 * Layout::sy(), 1)));
}

void Main_Screen::RandomExp(float) {
    static constexpr const char* kExpressions[4][CharacterCount] = {
        {"Happy", "Idle", "Idle_Eb", "Happy_EB", "Sad_Eb"},
        {"Happy_EB", "Idle_Eb", "Idle", "Happy", "idle_Eb"},
        {"Idle", "Happy", "Happy_EB", "Idle_Eb", "Down"},
        {"Idle_Eb", "Happy_EB", "Happy", "Idle", "idle"},
    };
    const uint32_t r = nextRandom() & 3;
    for (int character = 0; character < CharacterCount; ++character)
        m_characters[character]->addAnimation(1, kExpressions[r][character], false, 0);
}

void Main_Screen::titleSoundon() {
    m_titleBusy = false;
}

void Main_Screen::show_popup() {
    engine().audio().stopAllEffects();
    demoClass::QOZPromotion_ShowMoreButton();
    demoClass::QOZPromotion_ShowHomeScreenPopup(true);
}

void Main_Screen::OpenPhase() {
    engine().director().replaceSceneWithFade(Level_Selection::scene(), 1.0f);
}

// The chain lets a touch work at most one button, the effects switch first where areas overlap.
// The title is tested afterwards in any case, so it can react to the same touch.
bool Main_Screen::touchBegan(engine::Vec2 point) {
    if (isHit(m_effectsButton, point))
        switchEffects();
    else if (isHit(m_playHitBox, point))
        play(point);
    else if (isHit(m_musicHitBox, point))
        switchMusic();
    bounceTitle(point);
    return true;
}

void Main_Screen::switchEffects() {
    if (isEffect_SoundOn) {
        pressBounce(m_effectsButton);
        isEffect_SoundOn = false;
        engine().audio().setEffectsVolume(0);
        m_effectsButton->setImage("Setting_4_2.png");
    } else {
        playEffect("Other button.mp3");
        m_effectsButton->setImage("Setting_4_1.png");
        pressBounce(m_effectsButton);
        isEffect_SoundOn = true;
        engine().audio().setEffectsVolume(1.0f);
    }
}

void Main_Screen::play(engine::Vec2 point) {
    setTouchEnabled(false);
    pressBounce(m_playButton);
    engine().audio().playEffect("particle 1.mp3");
    engine::ParticleSystem* burst = engine::ParticleSystem::create("ToolCompleteParticle1.plist");
    burst->setPosition(point);
    addChild(burst, 10);
    scheduleOnce([this] { OpenPhase(); }, 0.2f, "OpenPhase");
}

void Main_Screen::switchMusic() {
    playEffect("Other button.mp3");
    isBackground_SoundOn = !isBackground_SoundOn;
    m_musicButton->setImage(isBackground_SoundOn ? "main_Sound_On.png" : "main_Sound_Off.png");
    pressBounce(m_musicButton);
    engine().audio().setBackgroundMusicVolume(isBackground_SoundOn ? 1.0f : 0.0f);
}

void Main_Screen::bounceTitle(engine::Vec2 point) {
    if (m_titleBusy || !titleJumps() || !isHit(m_title, point))
        return;
    // The lock lasts 2.6 s, longer than the 0.4 s bounce. It matters because the present scale is
    // read as the resting one: a tap taken at 1.05 on the way from 1.0 to 1.1 would leave the
    // title at 1.05.
    m_titleBusy = true;
    scheduleOnce([this] { titleSoundon(); }, 2.6f, "titleSoundon");
    const float scaleX = m_title->scaleX();
    const float scaleY = m_title->scaleY();
    m_title->runAction(engine::Sequence::create({engine::ScaleTo::create(0.2f, scaleX + 0.1f, scaleY + 0.1f),
                                                 engine::ScaleTo::create(0.2f, scaleX, scaleY)}));
}

void Main_Screen::onKeyReleased(engine::Key key) {
    if (key == engine::Key::Back)
        demoClass::getInstance();
}
