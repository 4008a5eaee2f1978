#pragma once

#include "levels/common/LevelServices.h"

namespace engine {
class ParticleSystem;
}
class FoodRequests;
class ParticleSetup;

// The spoken side of the refreshments and its end: the opening line, an appreciation line after every
// serving, a refusal line after a wrong pick (at most one in 1.5 s), the sparkle burst at an eaten food,
// and, after the 25th serving, the pulse of the panel's next button, the closing line and the phase burst.
class EatingFeedback {
public:
    // All outlive this: bursts is the level's burst layer, requests counts the servings.
    EatingFeedback(const LevelServices& level, ParticleSetup& bursts, const FoodRequests& requests);

    void first_vocal();
    void appriciation();
    void wrong_appriciation();
    void reset_sound();
    // A new burst, a child of the layer, which the caller places; it goes once its particles are done.
    engine::ParticleSystem* Eating_Particle();
    // Acts only when the 25th serving has been made.
    void phase_complete();

    [[nodiscard]] bool isRefusalLineBusy() const { return isWrongVoiceBusy; }

private:
    LevelServices level;
    ParticleSetup& bursts;
    const FoodRequests& requests;
    bool isWrongVoiceBusy = false;
};
