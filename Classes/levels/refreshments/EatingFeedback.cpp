#include "levels/refreshments/EatingFeedback.h"

#include "core/Layout.h"
#include "engine/scene/ParticleSystem.h"
#include "kit/ParticleSetup.h"
#include "levels/refreshments/FoodRequests.h"
#include "menus/SettingPanel.h"

namespace {

const GameKit::SoundFiles kAppreciationLines{
    "YUMMY .mp3",    "YOU LOVE THIS 1 .mp3", "TASTY .mp3",
    "SO GOD .mp3",   "HAVE IT .mp3",         "THAT'S FOR YOU .mp3",
    "ENJOY IT .mp3", "DELICIOUS .mp3",       "AW THAT'S YOUR FAVORITE .mp3"};
const GameKit::SoundFiles kRefusalLines{"OOPS SORRY .mp3", "NOT THIS 1 .mp3", "NO MY DEAR .mp3",
                                        "AWW I AM SO SORRY .mp3"};

}  // namespace

EatingFeedback::EatingFeedback(const LevelServices& level, ParticleSetup& bursts,
                               const FoodRequests& requests)
    : level(level), bursts(bursts), requests(requests) {}

void EatingFeedback::first_vocal() {
    level.kit().playEffect("TIME TO HAVE SOME REFRESHMENTS.mp3");
}

void EatingFeedback::appriciation() {
    level.kit().playEffect(level.kit().oneOf(kAppreciationLines));
}

void EatingFeedback::wrong_appriciation() {
    if (level.takeVoiceLock(isWrongVoiceBusy, 1.5f, "reset_sound", [this] { reset_sound(); }))
        level.kit().playEffect(level.kit().oneOf(kRefusalLines));
}

void EatingFeedback::reset_sound() {
    isWrongVoiceBusy = false;
}

// A burst a serving: a finished one would otherwise stay for the rest of the level.
engine::ParticleSystem* EatingFeedback::Eating_Particle() {
    engine::ParticleSystem* burst = engine::ParticleSystem::create("EatingParticle.plist");
    burst->setScale(0.8f * Layout::sbar());
    burst->setAutoRemoveOnFinish(true);
    level.layer().addChild(burst, 0);
    return burst;
}

void EatingFeedback::phase_complete() {
    if (requests.servings() != FoodRequests::kLevelServings)
        return;
    level.panel().OpenSettingPanel();
    level.kit().playEffect("HOPE YOU LOVE ALL THE REFRESHMENTS.mp3");
    bursts.ResetParticle(true, Layout::point(512, 384), 0.01f);
}
