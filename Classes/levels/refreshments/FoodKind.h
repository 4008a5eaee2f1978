#pragma once

#include <array>

#include "engine/core/Vec2.h"

// One kind of food on the party table, five items of it. Points are design points, placed through the
// layout factors.
struct FoodKind {
    static constexpr int kCake = 1;
    static constexpr int kChocolate = 2;
    static constexpr int kCupcake = 3;
    static constexpr int kSandwich = 4;
    static constexpr int kCandy = 5;
    static constexpr int kCount = 5;
    static constexpr int kItems = 5;

    const char* image;
    const char* bubblePicture;
    std::array<engine::Vec2, kItems> homes;  // by item index - 1
    int tableZOrder;                         // at the start
    std::array<int, kItems> homeZOrders;     // once an item has flown home
    float lift;                              // above the finger while dragged, through sy
    engine::Vec2 hintPoint;                  // where the hint hand starts

    // kind 1 to 5.
    [[nodiscard]] static const FoodKind& numbered(int kind);
};
