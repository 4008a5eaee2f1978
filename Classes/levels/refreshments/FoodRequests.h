#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "levels/common/LevelServices.h"
#include "levels/refreshments/EatingCharacter.h"
#include "levels/refreshments/FoodKind.h"

namespace engine {
class Sprite;
}

// The requests of the refreshments: one character's thought bubble at a time shows the food it wants,
// and until the first touch on a food the hint hand shows the way from that food to the mouth. Every
// character eats every kind once, so a request never asks for a kind its character has eaten, and after
// the 25th serving none opens. Characters are numbered 1 to 5, kinds 1 to 5 (FoodKind).
class FoodRequests {
public:
    using Sprites = std::array<engine::Sprite*, EatingCharacter::kCount>;  // by character number - 1

    // The sprites are the level's layer's, which owns them; the pictures are children of their bubbles.
    FoodRequests(const LevelServices& level, const Sprites& bubbles, const Sprites& bubbleFoods,
                 engine::Sprite* hintHand);

    // Opens the request of a character drawn at random among those not full.
    void Randomly_Popup_Generated();
    void openNextAfter(float delay);
    // Opens character's bubble asking for a kind drawn at random among those it has not eaten; a full
    // character asks for nothing and its bubble goes invisible.
    void Popup_Regenerated(int character);

    // A serving: the bubble closes, the kind counts as eaten and the character asks no more.
    void closeBubble(int character);
    void recordServing(int character, int kind);
    // The first touch on a food: the hand goes away for the rest of the level.
    void endHintMode();

    // 0 when character's bubble asks for nothing.
    [[nodiscard]] int32_t wantedKind(int character) const { return wantedFood.at(index(character)); }
    // The first character whose bubble asks for kind; 0 when none does.
    [[nodiscard]] int askerOf(int kind) const;
    // The kind of the latest request, also once served; 0 before the first.
    [[nodiscard]] int32_t requestedKind() const { return currentRequest; }
    [[nodiscard]] bool hasEaten(int character, int kind) const;
    [[nodiscard]] bool isFull(int character) const;
    [[nodiscard]] int32_t servings() const { return servedCount; }
    [[nodiscard]] bool isGuiding() const { return isHintMode; }
    [[nodiscard]] engine::Sprite* bubble(int character) const { return bubbles.at(index(character)); }
    [[nodiscard]] engine::Sprite* bubblePicture(int character) const {
        return bubbleFoods.at(index(character));
    }
    [[nodiscard]] engine::Sprite* hintSprite() const { return hintHand; }

    static constexpr int kLevelServings = 25;
    // Draws give up after this many refusals and take the first number that fits, so a random source
    // that keeps repeating itself cannot draw for ever.
    static constexpr int kMostRefusedDraws = 64;

private:
    using PerCharacter = std::array<int32_t, EatingCharacter::kCount>;
    static constexpr size_t index(int number) { return static_cast<size_t>(number - 1); }

    // A number 1 to 5: drawn ones until tryDrawn takes one, after too many the first that fits.
    int drawNumber(const std::function<bool(int)>& tryDrawn, const std::function<bool(int)>& fits) const;
    int drawKind(int character);
    void askFor(int character, int kind);
    void showPicture(int character, int kind);
    void guideHint(int character, int kind);
    [[nodiscard]] static PerCharacter FoodRequests::*eatenTable(int kind);

    LevelServices level;
    Sprites bubbles;
    Sprites bubbleFoods;
    engine::Sprite* hintHand;
    PerCharacter wantedFood{};
    PerCharacter cakeEaten{};
    PerCharacter chocolateEaten{};
    PerCharacter cupcakeEaten{};
    PerCharacter sandwichEaten{};
    PerCharacter candyEaten{};
    int32_t servedCount = 0;
    uint32_t bubbleSoundId = 0;
    int32_t currentRequest = 0;
    bool isHintMode = true;
};
