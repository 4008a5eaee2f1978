#include "levels/pillow/Pillow_View.h"

#include <string>
#include <vector>

#include "core/Globals.h"
#include "core/Layout.h"
#include "core/MultiLanguage.h"
#include "core/SkeletonLoader.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseElasticIn.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "kit/NodeDrag.h"
#include "kit/SoundAction.h"
#include "levels/pillow/PillowPet.h"
#include "menus/SettingPanel.h"
#include "skeleton/SkeletonNode.h"

namespace {

// Where a node waits while it must be out of reach.
constexpr engine::Vec2 kOffScreen{100000, 100000};
constexpr engine::Vec2 kPillowStart{700, 259};
// Fifteen hits make 15 * 6.66 = 99.9 and fourteen make 93.24, so the threshold of 99 in
// isBelowFull and isFull is crossed exactly at the fifteenth.
constexpr double kHitPercent = 6.66;
constexpr const char* kHitSound = "PILLO HIT.mp3";
constexpr const char* kHitAnimation = "Pillow_Fight";

const GameKit::SoundFiles kAppreciationLines{"WOW .mp3",         "GOING GREAT .mp3", "TOO GOOD .mp3",
                                             "WHAT AN AIM .mp3", "SO QUICK .mp3",    "LOVELY .mp3",
                                             "SO NICE .mp3"};
const GameKit::SoundFiles kMissLines{"BE ATTANTIVE .mp3", "LOOK PROPERLY .mp3",     "AW YOU JUST MISSED .mp3",
                                     "TRY  AGAIN .mp3",   "AWW YOU MISSED IT .mp3", "TAKE A PROPER AIM .mp3"};

// Every pulse and pop of this level winds up the same way.
engine::IntervalAction* elasticScaleTo(float duration, float scaleX, float scaleY) {
    return engine::EaseElasticIn::create(engine::ScaleTo::create(duration, scaleX, scaleY), 1.0f);
}

// Scales each axis by its own layout factor: 0.6 becomes 0.6 * sx by 0.6 * sy, as a node at full
// scale would be shrunk to 60 %.
engine::IntervalAction* relativeScaleTo(float duration, float factor) {
    return engine::ScaleTo::create(duration, factor * Layout::sx(), factor * Layout::sy());
}

// The node counts as running an action during the delay too, and stopAllActions on it cancels the
// waiting action as well.
engine::IntervalAction* delayThen(float delay, engine::IntervalAction* action) {
    return engine::Sequence::create({engine::DelayTime::create(delay), action});
}

}  // namespace

engine::Scene* Pillow_View::scene() {
    return sceneHolding<Pillow_View>();
}

Pillow_View* Pillow_View::create() {
    return engine::createAutoreleased<Pillow_View>();
}

bool Pillow_View::init() {
    // Nothing below may run without the base level; a false here makes create() return null.
    if (!initLevel(Settingpillow))
        return false;
    pillowRestLeft = {322, 271};
    pillowRestRight = {706, 257};
    isHintMode = true;
    hitCount = 0;
    lastHitCount = 0;
    isMissVoiceBusy = false;
    setKeyboardEnabled(true);
    setTouchEnabled(true);
    playIntroVoice();
    background = addBackground("PillowBg_ipad_background.png");
    addPets();
    addHeadEffect();
    // Pet 1 needs about half a second to rise, so the ring of hint_call appears half a second
    // later, when the pet is up. Both fire after init has returned, when the hit area they rely on
    // exists.
    scheduleOnce([this] { Hint_Action(); }, 1.0f, "Hint_Action");
    scheduleOnce([this] { hint_call(); }, 1.5f, "hint_call");
    addHitArea();
    addSofas();
    addPillow();
    addProgressBar();
    addLabels();
    if (isIphone5)
        narrowForWideScreen(background, 1.5f);
    listenToTouches(true);
    return true;
}

// --- building ---

void Pillow_View::playIntroVoice() {
    // The lowest random bit picks one of two openings. The instruction follows after the 1 s wait
    // and the opening's 2.5 s, so 3.5 s in.
    const bool even = (nextRandom() & 1) == 0;
    const char* opening =
        even ? "LET'S PLAY AN INTERESTING GAME.mp3" : "WE ARE GOING TO PLAY A PILLOW FIGHT .mp3";
    runAction(
        engine::Sequence::create({engine::DelayTime::create(1.0f), SoundAction::create(opening, 2.5f, 0),
                                  SoundAction::create("YOU NEED TO HIT THE PET.mp3", 2.5f, 0)}));
}

void Pillow_View::addPets() {
    for (int number = 1; number <= 4; ++number) {
        const PillowPet& info = PillowPet::numbered(number);
        skeleton::SkeletonNode* node = SkeletonLoader::create(info.skeletonFile, info.atlasFile, 1.0f);
        node->setAnimation(1, info.idleAnimation, true);
        node->setScale(0);
        node->setPosition(Layout::point(info.downPoint));
        addChild(node);
        pets.at(static_cast<size_t>(number - 1)) = node;
    }
}

void Pillow_View::addHeadEffect() {
    headEffect = engine::Sprite::create("HeadAni_1.png");
    headEffect->setPosition(Layout::point(PillowPet::numbered(1).headEffectPoint));
    headEffect->setScale(0);
    std::vector<std::string> frames;
    for (int frame = 1; frame <= 6; ++frame)
        frames.push_back("HeadAni_" + std::to_string(frame) + ".png");
    headEffect->runAction(
        engine::RepeatForever::create(engine::Animate::create(engine::Animation::create(frames, 0.1f))));
    addChild(headEffect);
}

void Pillow_View::addHitArea() {
    hitArea = engine::Sprite::create("PopUp_Close.png");
    // Position is the switch of the hit area: it stays invisible throughout, and hits are turned
    // off by parking it out of reach.
    hitArea->setPosition(kOffScreen);
    hitArea->setScale(1.7f * Layout::sbar());
    hitArea->setVisible(false);
    addChild(hitArea);
}

void Pillow_View::addSofas() {
    sofaLeft = addPlacedSprite("Pillow_sofa_1.png", {312, 258});
    sofaRight = addPlacedSprite("Pillow_sofa_2.png", {724, 261});
}

void Pillow_View::addPillow() {
    // Order 20 keeps the pillow above the feather bursts at 19 and the labels at 10.
    pillow = addPlacedSprite("Pillow_pillow.png", kPillowStart, 20);
}

void Pillow_View::addProgressBar() {
    progressTrack = addPlacedSprite("pregress-bar.png", {519, 743});
    progressBar = engine::ProgressBar::create("pregress-bar1.png");
    progressBar->setPosition(Layout::point({519, 743}));
    setFullScale(progressBar);
    progressBar->setPercentage(0);
    addChild(progressBar, 2);
}

void Pillow_View::addLabels() {
    const auto makeLabel = [this](const char* key) {
        engine::Label* label =
            engine::Label::createWithTTF(QozMultiLanguageString(key), "GROBOLD", 100, {0, 0},
                                         engine::TextHAlignment::Center, engine::TextVAlignment::Top);
        label->setScale(0);
        label->setPosition(Layout::point({514, 500}));
        label->setTextColor({0, 0, 255, 255});
        addChild(label, 10);
        return label;
    };
    greatLabel = makeLabel("GREAT");
    missedLabel = makeLabel("YOU MISSED");
}

// --- touches ---

bool Pillow_View::touchBegan(engine::Vec2 point) {
    // The hit area is tested before the pillow: where the two overlap, the tap is a hit and not
    // the start of a drag. A tap on neither is a miss, but not during the guided hit nor once the
    // bar is full.
    if (isHit(hitArea, point)) {
        hitReaction();
    } else if (isHit(pillow, point)) {
        startDraggingPillow();
    } else if (isBelowFull() && !isHintMode) {
        playEffect(kHitSound);
        // While the praise for the last hit is still popping, a stray tap makes the sound but is
        // not scolded.
        if (greatLabel->numberOfRunningActions() == 0)
            missReaction();
    }
    return true;
}

void Pillow_View::touchMoved(engine::Vec2 point) {
    if (isPillowDragging == 1)
        NodeDrag().follow(*pillow, point);
}

// A lost touch ends a drag too, or the setting panel would stay hidden for the rest of the level.
void Pillow_View::touchEnded(engine::Vec2 /*point*/) {
    if (isPillowDragging != 1)
        return;
    isPillowDragging = 0;
    settingPanel()->ShowSettingPanel();
}

void Pillow_View::startDraggingPillow() {
    settingPanel()->HideSettingPanel();
    playEffect("Tap button.mp3");
    pulsePillow();
    isPillowDragging = 1;
}

// The order matters: the hit is counted first, as the later steps ask whether the bar is full, and
// finishLevel comes last because it cancels the pillow's way home that was just started.
void Pillow_View::hitReaction() {
    playEffect(kHitSound);
    if (isHintMode)
        landGuidedHit();
    else
        countHit();
    Appriciation_call();
    // Taken away at once, so a second tap in the same turn cannot count again.
    hitArea->setPosition(kOffScreen);
    burstFeathers();
    if (isBelowFull())
        pillow->setPosition(touchPoint());
    // During the guided hit currentPet is 0 and landGuidedHit has already knocked pet 1.
    if (currentPet >= 1 && currentPet <= 4)
        knockPet(currentPet);
    runAction(engine::Repeat::create(SoundAction::create("head shake.mp3", 0.8f, 0), 2));
    shakeHead();
    // A miss's swing home may still be to come; it would carry the pillow to the wrong sofa, mirrored.
    pillow->stopAllActions();
    pulsePillow();
    // The guided hit has currentPet 0 and so sends the pillow left, to the side of pet 1.
    const bool toRight = currentPet == 3 || currentPet == 4;
    sendPillowHome(toRight, 0.45f, 0.01f);
    // Clears a miss still popping at the same spot, so that the praise does not overlap it.
    missedLabel->stopAllActions();
    missedLabel->setScale(0);
    Lable_Effect(greatLabel);
    if (isFull())
        finishLevel();
}

// The pillow jumps to the finger, stays there for 0.5 s and then glides for 0.5 s to the right
// sofa, whichever pet is up.
void Pillow_View::missReaction() {
    pillow->setPosition(touchPoint());
    burstFeathers();
    WrongAppriciation_call();
    Lable_Effect(missedLabel);
    pillow->stopAllActions();
    sendPillowHome(true, 0.5f, 0.5f);
}

void Pillow_View::countHit() {
    hitCount += 1;
    progressBar->setPercentage(static_cast<float>(hitCount * kHitPercent));
}

// Leaves hitCount alone, so the bar stays empty. The ring is null when the tap lands before
// hint_call has made it.
void Pillow_View::landGuidedHit() {
    if (hintRing) {
        hintRing->stopAllActions();
        hintRing->setScale(0);
    }
    // knockPet stops the pet's actions, so it must come before Hint_Out, whose lowering it would
    // otherwise cancel.
    knockPet(1);
    Hint_Out();
    isHintMode = false;
}

void Pillow_View::knockPet(int number) {
    skeleton::SkeletonNode* node = pet(number);
    node->stopAllActions();
    node->clearTrack(0);
    node->setAnimation(1, kHitAnimation, true);
    headEffect->setPosition(Layout::point(PillowPet::numbered(number).headEffectPoint));
}

void Pillow_View::burstFeathers() {
    engine::ParticleSystem* feathers = makeBurst("cover_play_feathers.plist", touchPoint());
    // One burst a tap: a finished one would otherwise stay for the rest of the level.
    feathers->setAutoRemoveOnFinish(true);
    addChild(feathers, 19);
}

void Pillow_View::shakeHead() {
    setFullScale(headEffect);
    // Hidden again after 1.5 s. The action is added beside the frame loop, which must keep
    // running.
    headEffect->runAction(delayThen(1.5f, engine::ScaleTo::create(0.01f, 0)));
}

// Takes 0.4 s in all, just less than the 0.45 s hitReaction waits before it sends the pillow home.
void Pillow_View::pulsePillow() {
    pillow->runAction(
        engine::Sequence::create({elasticScaleTo(0.2f, 0.9f * Layout::sx(), 0.9f * Layout::sy()),
                                  elasticScaleTo(0.2f, Layout::sx(), Layout::sy())}));
}

// The flip is immediate while the move waits for delay. Actions already running are left alone, so
// callers stop an older trip first.
void Pillow_View::sendPillowHome(bool toRight, float delay, float duration) {
    pillow->setFlippedX(!toRight);
    pillow->runAction(
        delayThen(delay, engine::MoveTo::create(duration, toRight ? pillowRestRight : pillowRestLeft)));
}

void Pillow_View::finishLevel() {
    pillow->stopAllActions();
    pillow->setPosition(Layout::point(kPillowStart));
    scheduleOnce([this] { phase_CompleteParitcles(); }, 3.0f, "phase_CompleteParitcles");
    runAction(delayThen(3.5f, SoundAction::create("HOPE YOU ENJOYED THE GAME .mp3", 10.0f, 0)));
}

float Pillow_View::progressPercentage() const {
    return progressBar->percentage();
}

// Compared with 99 because the bar ends at 99.9, never at 100. At exactly 99 both this and isFull
// would be false, but the steps go from 93.24 to 99.9.
bool Pillow_View::isBelowFull() const {
    return progressPercentage() < 99;
}

bool Pillow_View::isFull() const {
    return progressPercentage() > 99;
}

// --- turns ---

skeleton::SkeletonNode* Pillow_View::pet(int number) const {
    // A number outside 1 to 4 throws, including the 0 that currentPet holds during the guided hit,
    // so callers must sort that out first.
    return pets.at(static_cast<size_t>(number - 1));
}

void Pillow_View::raisePet(int number) {
    const PillowPet& info = PillowPet::numbered(number);
    pet(number)->runAction(engine::Sequence::create(
        {relativeScaleTo(0.01f, info.upScale), engine::MoveTo::create(0.5f, Layout::point(info.upPoint))}));
    hitArea->runAction(delayThen(0.5f, engine::MoveTo::create(0.01f, Layout::point(info.headPoint))));
}

void Pillow_View::lowerPet(int number, float delay, float dropDuration) {
    const PillowPet& info = PillowPet::numbered(number);
    pet(number)->runAction(delayThen(
        delay, engine::Sequence::create({engine::MoveTo::create(dropDuration, Layout::point(info.downPoint)),
                                         engine::ScaleTo::create(0.01f, 0)})));
}

void Pillow_View::Animal_Come() {
    // Before the draw, since it resets the pet that currentPet still names from the last turn.
    stopAllanimation();
    // The two lowest bits give 0 to 3, plus one a pet from 1 to 4; the same pet may come twice
    // running.
    currentPet = static_cast<int32_t>(nextRandom() & 3) + 1;
    raisePet(currentPet);
    // The hit area arrives after about 0.51 s, which leaves the child roughly half a second to
    // hit.
    scheduleOnce([this] { Animal_Out(); }, 1.0f, "Animal_Out");
}

void Pillow_View::Animal_Out() {
    hitArea->setPosition(kOffScreen);
    const PillowPet& info = PillowPet::numbered(currentPet);
    // Equal counts mean that no hit was counted since the last won turn: the pet drops at once,
    // and the next turn follows after its own delay.
    if (hitCount == lastHitCount) {
        lowerPet(currentPet, 0, info.unhitDropDuration);
        scheduleOnce([this] { Call_AnimalCome(); }, info.unhitNextTurnDelay, "Call_AnimalCome");
        return;
    }
    // A hit pet stays up another second to show its hit animation, then drops in 0.4 s, well
    // before the next turn at 3.4 s.
    lowerPet(currentPet, 1.0f, 0.4f);
    scheduleOnce([this] { Call_AnimalCome(); }, 3.4f, "Call_AnimalCome");
    lastHitCount = hitCount;
}

void Pillow_View::Call_AnimalCome() {
    if (isBelowFull())
        Animal_Come();
}

void Pillow_View::stopAllanimation() {
    // 0 means that the guided hit came last, and that one belonged to pet 1.
    const int number = currentPet == 0 ? 1 : currentPet;
    skeleton::SkeletonNode* node = pet(number);
    node->stopAllActions();
    node->clearTrack(0);
    node->setAnimation(1, PillowPet::numbered(number).idleAnimation, true);
}

// --- guidance and feedback ---

void Pillow_View::Hint_Action() {
    raisePet(1);
}

void Pillow_View::hint_call() {
    if (!isHintMode)
        return;
    currentPet = 0;
    const float unit = Layout::sbar();
    hintRing = engine::Sprite::create("Round_Indication.png");
    hintRing->setPosition(Layout::point({238, 514}));
    hintRing->setScale(0.7f * unit);
    addChild(hintRing, 20);
    hintRing->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {elasticScaleTo(0.6f, 0.9f * unit, 0.9f * unit), elasticScaleTo(0.6f, unit, unit)})));
}

void Pillow_View::Hint_Out() {
    // The pet is down after about 1.5 s; the first counted turn starts 2 s later.
    lowerPet(1, 1.0f, 0.5f);
    scheduleOnce([this] { Call_AnimalCome(); }, 3.5f, "Call_AnimalCome");
}

void Pillow_View::Appriciation_call() {
    playEffect(oneOf(kAppreciationLines));
}

void Pillow_View::WrongAppriciation_call() {
    if (services().takeVoiceLock(isMissVoiceBusy, 2.3f, "sound_manage", [this] { sound_manage(); }))
        playEffect(oneOf(kMissLines));
}

void Pillow_View::sound_manage() {
    isMissVoiceBusy = false;
}

void Pillow_View::Lable_Effect(engine::Label* label) {
    // The label's running actions serve as its busy flag for the 1.2 s of four 0.3 s steps, and
    // touchBegan reads greatLabel the same way. A lasting action on a label would block both.
    if (label->numberOfRunningActions() > 0)
        return;
    const float x = Layout::sx();
    const float y = Layout::sy();
    label->runAction(
        engine::Sequence::create({elasticScaleTo(0.3f, x, y), elasticScaleTo(0.3f, 0.3f * x, 0.3f * y),
                                  elasticScaleTo(0.3f, x, y), elasticScaleTo(0.3f, 0, 0)}));
}

void Pillow_View::phase_CompleteParitcles() {
    settingPanel()->OpenSettingPanel();
    playEffect("particle 2.mp3");
    addChild(makeBurst("PhaseCompleteParticle copy.plist", Layout::point({512, 384})), 100000);
}
