#include "levels/refreshments/EatingExpressions.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Node.h"
#include "kit/SoundAction.h"
#include "skeleton/SkeletonNode.h"

namespace {

// Random moods and reactions share one track, so that a new chain replaces the old one instead of
// blending with it.
constexpr size_t kTrack = 1;
constexpr float kMachineInterval = 4.0f;

using Moves = EatingExpressions::Moves;
// The moods of pets 1 to 4 and the girl, by the machine's draw (its lowest three bits).
using Mood = std::array<Moves, 5>;

// clang-format off
const std::array<Mood, 8> kMoods{{
    {{{"Happy", "Idle"}, {"Idle_Eb", "Idle"}, {"Left", "Happy_EB", "Idle"}, {"Down", "Happy_EB", "Idle"},
      {"Up", "Sad_Eb", "idle"}}},
    {{{"Idle_Eb", "Idle"}, {"Happy_EB", "Happy", "Idle"}, {"Left", "Happy_EB", "Idle"}, {"Left", "Happy", "Idle"},
      {"Down", "idle_Eb"}}},
    {{{"Right", "Happy", "Idle"}, {"Left", "Happy_EB", "Idle"}, {"Down", "Happy_EB", "Idle"},
      {"Right", "Sad_Idle_Eb", "Sad_Idle"}, {"idle", "idle_Eb"}}},
    {{{"Left", "Happy", "Idle"}, {"Right", "Happy_EB", "Idle"}, {"Right", "Happy", "Idle"},
      {"Right", "Happy_EB", "Idle"}, {"idle_Eb", "idle"}}},
    {{{"Down", "Happy", "Idle"}, {"Left", "Happy_EB", "Idle"}, {"Left", "Happy_EB", "Idle"},
      {"Right", "Happy_EB", "Idle"}, {"Left", "idle_Eb", "idle"}}},
    {{{"Down", "Happy", "Idle"}, {"Up", "Happy_EB", "Idle"}, {"Up", "Happy_EB", "Idle"}, {"Down", "Happy_EB", "Idle"},
      {"Right", "idle"}}},
    {{{"Idle", "Sad_Idle_Eb", "Sad_Idle"}, {"Left", "Happy_EB", "Idle"}, {"Right", "Happy", "Idle"},
      {"Up", "Happy_EB", "Idle"}, {"Left", "idle_Eb", "idle"}}},
    {{{"Up", "Happy", "Idle"}, {"Down", "Happy_EB", "Idle"}, {"Up", "Happy_EB", "Idle"}, {"Left", "Happy_EB", "Idle"},
      {"Up", "Sad_Eb", "Sad"}}},
}};
// clang-format on

}  // namespace

EatingExpressions::EatingExpressions(const LevelServices& level, const Pets& pets,
                                     skeleton::SkeletonNode* girl)
    : level(level), pets(pets), girl(girl) {}

// The timer first fires after 4 s, so the opening mood is played directly.
void EatingExpressions::start() {
    Animation_Play();
    restartMachine();
}

void EatingExpressions::Animation_Play() {
    const Mood& mood = kMoods.at(level.kit().nextRandom() & 7);
    for (int number = 1; number <= 4; ++number)
        play(pet(number), mood.at(static_cast<size_t>(number - 1)));
    play(girl, mood.back());
}

void EatingExpressions::restartMachine() {
    level.layer().schedule([this](float) { Animation_Play(); }, kMachineInterval, "Animation_Play");
}

// Leaves the mood timer running, so the next random mood may replace these looks in less than 4 s.
void EatingExpressions::TouchBegan_Expression() {
    play(girl, {"Down", "idle_Eb"});
    play(pet(1), {"Right", "Happy"});
    play(pet(2), {"Left", "Happy"});
    play(pet(3), {"Right", "Happy"});
    play(pet(4), {"Idle_Eb", "Happy"});
}

void EatingExpressions::Ignore_Expression() {
    level.kit().playEffect("unlike.mp3");
    play(girl, {"Ignore_Food", "idle_Eb"});
    play(pet(1), {"Sad_Idle_Eb", "Idle_Eb"});
    play(pet(2), {"Sad_Idle_Eb", "Idle_Eb"});
    play(pet(3), {"Idle", "Idle_Eb"});
    play(pet(4), {"Idle", "Idle_Eb"});
}

// Pet 1 has no happy blink between eating and being happy.
void EatingExpressions::Char_Eating(int number) {
    play(pet(number), number == 1 ? Moves{"Eat", "Happy"} : Moves{"Eat", "Happy_EB", "Happy"});
    playEatingSound();
}

void EatingExpressions::Girl_Eating() {
    playEatingSound();
    play(girl, {"Eating"}, false);
    level.layer().scheduleOnce([this] { GirlClapping(); }, 2.0f, "GirlClapping");
}

void EatingExpressions::GirlClapping() {
    level.layer().unschedule("Animation_Play");
    playRepeatedAfterHalfASecond("clap.mp3", 0.4f);
    play(girl, {"Clapping_Step_1", "Clapping_Step_2", "Clapping_Step_3"}, false);
    restartMachine();
}

void EatingExpressions::GirlHappy() {
    level.layer().unschedule("Animation_Play");
    play(girl, {"Happy"});
    playRepeatedAfterHalfASecond("girl happy.mp3", 0.8f);
    restartMachine();
}

// Only the final step can loop, since a looping earlier step would hold up the queue. {"Eat",
// "Happy"} sets Eat once and queues Happy as a loop; with lastLoops false Happy too plays once.
// Empty moves leave the character as it is.
void EatingExpressions::play(skeleton::SkeletonNode* character, const Moves& moves, bool lastLoops) {
    for (size_t step = 0; step < moves.size(); ++step) {
        const bool loop = lastLoops && step + 1 == moves.size();
        if (step == 0)
            character->setAnimation(kTrack, moves[step], loop);
        else
            character->addAnimation(kTrack, moves[step], loop, 0);
    }
}

void EatingExpressions::playEatingSound() {
    level.layer().runAction(engine::Repeat::create(SoundAction::create("eating.mp3", 1.0f, 0), 2));
}

void EatingExpressions::playRepeatedAfterHalfASecond(const std::string& file, float duration) {
    level.layer().runAction(
        engine::Sequence::create({engine::DelayTime::create(0.5f),
                                  engine::Repeat::create(SoundAction::create(file, duration, 0), 4)}));
}
