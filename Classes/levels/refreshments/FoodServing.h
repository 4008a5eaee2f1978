#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "levels/common/LevelServices.h"
#include "levels/refreshments/FoodKind.h"

namespace engine {
class Sprite;
}
class EatingExpressions;
class EatingFeedback;
class FoodRequests;

// The touches of the refreshments: a finger picks the food it lies on, the one on top where several
// overlap (a kind nobody asked for is refused at once), drags it, and serves it by touching the asking
// character's mouth with it; a food let go flies back to its place, and for a second after every touch no
// input reaches the game. Kinds are numbered as in FoodKind, items 1 to 5 within a kind, characters 1 to 5.
class FoodServing {
public:
    using Items = std::array<engine::Sprite*, FoodKind::kItems>;  // by item index - 1
    using Foods = std::array<Items, FoodKind::kCount>;            // by kind - 1

    // The items are the level's layer's, which owns them; the others outlive this.
    FoodServing(const LevelServices& level, const Foods& foods, FoodRequests& requests,
                EatingExpressions& expressions, EatingFeedback& feedback);

    // Points in the layer's space.
    void touchBegan(engine::Vec2 point);
    void touchMoved(engine::Vec2 point);
    void touchEnded();
    // Ends the lock of the touch's end.
    void touchON();

    // index 1 to 5.
    [[nodiscard]] engine::Sprite* item(int kind, int index) const;
    // The index of the item of kind that the touch holds; 0 when none.
    [[nodiscard]] int32_t selection(int kind) const { return this->*selectionOf(kind); }
    // What a food must touch to be eaten by character.
    [[nodiscard]] static engine::Rect dropSquare(int character);

private:
    struct Held {
        int kind;
        int index;
    };

    [[nodiscard]] bool canPick(int kind, int index, engine::Vec2 point) const;
    // The first pick of the level ends the hint and is never refused; a kind nobody asked for is refused
    // but still held.
    void pick(int kind, int index);
    void serve(int kind, int index, int character);
    void react(int kind, int index, int character, engine::Vec2 eatenAt);
    void eat(int character);
    void flyHome(int kind, int index);

    [[nodiscard]] static Items FoodServing::*itemsOf(int kind);
    [[nodiscard]] static int32_t FoodServing::*selectionOf(int kind);

    LevelServices level;
    FoodRequests& requests;
    EatingExpressions& expressions;
    EatingFeedback& feedback;
    Items candies{};
    Items chocolates{};
    Items cakes{};
    Items sandwiches{};
    Items cupcakes{};
    int32_t selectedChocolate = 0;
    int32_t selectedCupcake = 0;
    int32_t selectedSandwich = 0;
    int32_t selectedCake = 0;
    int32_t selectedCandy = 0;
};
