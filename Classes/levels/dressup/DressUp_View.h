#pragma once

#include <memory>

#include "engine/core/Vec2.h"
#include "levels/common/LevelLayer.h"
#include "levels/common/TouchLock.h"
#include "levels/dressup/CharacterRig.h"

namespace engine {
class Layer;
class Scene;
class Sprite;
}  // namespace engine
class ParticleSetup;
class Wardrobe;

// Level 4's dress-up: the pet chosen in the selection stands large on a carpet, the wardrobe on the left
// dresses it, and done clears the wardrobe away for home, share and previous. The outfit goes back into the
// item globals when the child leaves by home, previous or the setting panel's level selection, not by the
// back key, which goes back to the selection. Every node is a child of the layer (the rig's through
// characterLayer), which owns it; the fields only look at them. The wardrobe gets the level's services,
// its touch lock, burst layer and rig.
class DressUp_View : public LevelLayer {
public:
    DressUp_View();
    ~DressUp_View() override;

    // A new scene holding one DressUp_View.
    static engine::Scene* scene();
    // Null when the layer cannot be built.
    static DressUp_View* create();
    bool init() override;

    // Lifts the touch lock; run only from this layer's timer.
    void ManageMultitoouch();
    // The outfit worn now goes into the globals of this pet.
    void SetClothman();
    // The four buttons and the whole wardrobe, out of a shared picture and back.
    void hideall();
    void showall();
    // Timer callbacks.
    void sharemanage();
    void PhaseComplate();
    void FullScreenParticle();
    void SharScren();

    // The pet shown: Selected_Char, or pet 1 when that names none (the scene opened on its own).
    [[nodiscard]] int character() const { return rig.character; }
    [[nodiscard]] const CharacterRig& characterRig() const { return rig; }
    [[nodiscard]] Wardrobe& wardrobe() const { return *m_wardrobe; }
    [[nodiscard]] ParticleSetup& burstLayer() const { return *particles; }
    [[nodiscard]] bool isLocked() const { return touchLock.isLocked(); }
    [[nodiscard]] engine::Sprite* done() const { return doneButton; }
    [[nodiscard]] engine::Sprite* home() const { return homeButton; }
    [[nodiscard]] engine::Sprite* share() const { return shareButton; }
    [[nodiscard]] engine::Sprite* previous() const { return previousButton; }

private:
    // The setting panel's level selection keeps the outfit; its picture leaves out what hideall hides.
    void saveBeforeLeaving() override;
    void showInPicture(bool shown) override;
    // The selection, keeping nothing of this visit.
    engine::Scene* backKeyScene() override;
    void addButtons();
    void startExpressionTimer();
    bool touchBegan(engine::Vec2 point) override;
    void goPrevious();
    void finishDressing();
    void startSharing();
    void goHome();
    void setButtonsVisible(bool visible);

    engine::Sprite* background = nullptr;
    bool isSharing = false;
    engine::Sprite* doneButton = nullptr;
    engine::Sprite* homeButton = nullptr;
    engine::Sprite* shareButton = nullptr;
    engine::Sprite* previousButton = nullptr;
    ParticleSetup* particles = nullptr;
    engine::Sprite* carpet = nullptr;
    engine::Layer* characterLayer = nullptr;
    CharacterRig rig;
    // The wardrobe, previous and share ignore taps while it is set.
    TouchLock touchLock;
    // The wardrobe, panels, buttons, thumbnails and the items in flight, its nodes children of this layer.
    std::unique_ptr<Wardrobe> m_wardrobe;
};
