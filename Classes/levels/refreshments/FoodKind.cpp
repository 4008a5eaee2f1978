/*
 * Holds the images, points, z orders and drag lift of the five kinds of food in one constant table
 * and hands out entries by kind number.
 */
#include "levels/refreshments/FoodKind.h"

namespace {

// clang-format off
const std::array<FoodKind, FoodKind::kCount> kKinds{{
    {"view_3_ cake.png", "view3_popup1.png", {{{680, 358}, {658, 349}, {702, 352}, {706, 342}, {681, 345}}},
     0, {1, 2, 1, 2, 3}, 80, {675, 349}},
    {"view_3_ chocolet.png", "view3_popup2.png", {{{341, 358}, {311, 354}, {319, 344}, {361, 351}, {346, 342}}},
     0, {1, 2, 2, 2, 3}, 80, {337, 349}},
    {"view_3_cup-cake.png", "view3_popup3.png", {{{277, 329}, {257, 324}, {240, 320}, {269, 318}, {294, 320}}},
     0, {1, 2, 3, 1, 3}, 80, {262, 318}},
    {"view_3_ sanwich.png", "view3_popup4.png", {{{732, 314}, {760, 315}, {771, 307}, {728, 307}, {740, 301}}},
     0, {1, 1, 2, 3, 4}, 80, {733, 301}},
    {"view_3_ candy.png", "view3_popup5.png", {{{614, 316}, {614, 316}, {614, 316}, {431, 319}, {431, 319}}},
     6, {6, 6, 6, 6, 6}, 100, {617, 325}},
}};
// clang-format on

}  // namespace

const FoodKind& FoodKind::numbered(int kind) {
    // Kinds count from 1 and entries from 0, so kind 3 reads entry 2. Kind 0 wraps to a huge
    // size_t and at() throws, as it does for 6.
    return kKinds.at(static_cast<size_t>(kind - 1));
}
