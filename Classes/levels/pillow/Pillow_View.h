#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Vec2.h"
#include "levels/common/LevelLayer.h"

namespace engine {
class IntervalAction;
class Label;
class ProgressBar;
class Scene;
class Sprite;
struct Touch;
}  // namespace engine
namespace skeleton {
class SkeletonNode;
}

// Level 2, the pillow fight: four pets take turns to pop up behind two sofas and the child hits them with
// the pillow; 15 counted hits fill the bar and end the level. The first hit is a guided one that does not
// count. Every node below is a child of the layer, which owns it; the fields only look at them.
class Pillow_View : public LevelLayer {
public:
    // A new scene holding one Pillow_View.
    static engine::Scene* scene();
    // Null when the layer cannot be built.
    static Pillow_View* create();
    bool init() override;

    // The turn cycle; run only from this layer's timers.
    void Animal_Come();
    void Animal_Out();
    void Call_AnimalCome();
    // Gives the pet of the last turn its idle animation back.
    void stopAllanimation();

    // The guided first hit: pet 1 comes up, a ring pulses over it, and it goes down after the guided tap.
    void Hint_Action();
    void hint_call();
    void Hint_Out();
    // Spoken lines: one per hit; one per miss, at most one every 2.3 s (sound_manage lifts the lock).
    void Appriciation_call();
    void WrongAppriciation_call();
    void sound_manage();
    // Pops a feedback label unless it is already popping.
    void Lable_Effect(engine::Label* label);
    // The bar is full: the setting panel's next button pulses and a burst fills the screen.
    void phase_CompleteParitcles();

    [[nodiscard]] float progressPercentage() const;
    [[nodiscard]] int32_t countedHits() const { return hitCount; }
    [[nodiscard]] bool isGuidedHitPending() const { return isHintMode; }
    [[nodiscard]] int32_t turnPet() const { return currentPet; }
    // number 1 to 4.
    [[nodiscard]] skeleton::SkeletonNode* pet(int number) const;
    [[nodiscard]] engine::Sprite* pillowSprite() const { return pillow; }

private:
    void playIntroVoice();
    void addPets();
    void addHeadEffect();
    void addHitArea();
    void addSofas();
    void addPillow();
    void addProgressBar();
    void addLabels();

    bool touchBegan(engine::Vec2 point) override;
    void touchMoved(engine::Vec2 point) override;
    void touchEnded(engine::Vec2 point) override;
    void startDraggingPillow();
    void hitReaction();
    void missReaction();
    void countHit();
    void landGuidedHit();
    void knockPet(int number);
    void burstFeathers();
    void shakeHead();
    void pulsePillow();
    void sendPillowHome(bool toRight, float delay, float duration);
    void finishLevel();

    void raisePet(int number);
    void lowerPet(int number, float delay, float dropDuration);
    [[nodiscard]] bool isBelowFull() const;
    [[nodiscard]] bool isFull() const;

    bool isHintMode = true;
    engine::Sprite* background = nullptr;
    engine::Sprite* sofaLeft = nullptr;
    engine::Sprite* sofaRight = nullptr;
    engine::Sprite* pillow = nullptr;
    engine::Sprite* headEffect = nullptr;
    engine::Vec2 pillowRestLeft;
    engine::Vec2 pillowRestRight;
    std::array<skeleton::SkeletonNode*, 4> pets{};
    // Invisible; its bounding box is the hit area of the pet that is up.
    engine::Sprite* hitArea = nullptr;
    int32_t hitCount = 0;
    int32_t lastHitCount = 0;
    int32_t currentPet = 0;  // 1 to 4; 0 during the guided hit
    engine::Label* greatLabel = nullptr;
    engine::Label* missedLabel = nullptr;
    engine::Sprite* progressTrack = nullptr;
    engine::ProgressBar* progressBar = nullptr;
    bool isMissVoiceBusy = false;
    engine::Sprite* hintRing = nullptr;  // made by hint_call
    int32_t isPillowDragging = 0;
};
