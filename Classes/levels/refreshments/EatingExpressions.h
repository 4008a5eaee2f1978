#pragma once

#include <array>
#include <string>
#include <vector>

#include "levels/common/LevelServices.h"

namespace skeleton {
class SkeletonNode;
}

// The faces of the five at the table, all on track 1: a machine gives everybody a new random mood every
// 4 s, and the child's moves interrupt it: everybody looks at a picked food, refuses a wrong one, and the
// one served eats; with some servings the girl cheers, and after eating herself she claps.
class EatingExpressions {
public:
    using Pets = std::array<skeleton::SkeletonNode*, 4>;  // pets 1 to 4, by number - 1
    // One step after the other: the first replaces what the track plays, the others are queued.
    using Moves = std::vector<const char*>;

    // The nodes are the level's layer's, which owns them; the layer also runs the sounds and the timers.
    EatingExpressions(const LevelServices& level, const Pets& pets, skeleton::SkeletonNode* girl);

    // The machine: a mood now, then every 4 s.
    void start();
    void Animation_Play();

    void TouchBegan_Expression();
    void Ignore_Expression();
    // pet 1 to 4.
    void Char_Eating(int pet);
    void Girl_Eating();
    void GirlClapping();
    void GirlHappy();

    // pet 1 to 4.
    [[nodiscard]] skeleton::SkeletonNode* pet(int number) const {
        return pets.at(static_cast<size_t>(number - 1));
    }
    [[nodiscard]] skeleton::SkeletonNode* girlNode() const { return girl; }

    // The last step loops when lastLoops.
    static void play(skeleton::SkeletonNode* character, const Moves& moves, bool lastLoops = true);

private:
    // Twice, a second each.
    void playEatingSound();
    // The girl's reactions start the machine's 4 s anew.
    void restartMachine();
    void playRepeatedAfterHalfASecond(const std::string& file, float duration);

    LevelServices level;
    Pets pets;
    skeleton::SkeletonNode* girl;
};
