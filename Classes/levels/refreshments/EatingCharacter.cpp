/*
 * Holds the fixed placement of the five at the table and turns a character's stored scale into the
 * one its node needs on the current screen.
 */
#include "levels/refreshments/EatingCharacter.h"

#include <array>

#include "core/Layout.h"

namespace {

// clang-format off
const std::array<EatingCharacter, EatingCharacter::kCount> kCharacters{{
    {"Character_1", {161, 186}, {-0.55f, 0.55f}, false, "Dressup_Char3_Dress.png",
     {92, 224}, {201, 556}, {219, 413}, {209, 405}},
    {"character_3", {328, 223}, {-0.53f, 0.53f}, false, "Dressup_Char4_Dress.png",
     {99, 232}, {368, 599}, {386, 445}, {382, 454}},
    {"Character_2", {679, 214}, {0.55f, 0.55f}, false, "Dressup_Char2_Dress.png",
     {76, 231}, {745, 591}, {619, 450}, {624, 447}},
    {"character_4_1", {816, 201}, {0.55f, 0.55f}, true, "Dressup_Char1_Dress.png",
     {92, 231}, {885, 575}, {758, 432}, {762, 400}},
    {"Girl", {515, 96}, {0.65f, 0.65f}, true, nullptr, {}, {555, 644}, {510, 441},
     {510, 441}},
}};
// clang-format on

}  // namespace

const EatingCharacter& EatingCharacter::numbered(int number) {
    // A number outside 1 to 5 throws.
    return kCharacters.at(static_cast<size_t>(number - 1));
}

// Uniform scaling keeps the proportions by using one factor for both axes; otherwise each axis
// follows its own, as {-0.55 * sx, 0.55 * sy} for the first entry, whose minus sign keeps it
// mirrored.
engine::Vec2 EatingCharacter::nodeScale() const {
    if (uniformScale)
        return scale * Layout::sbar();
    return {scale.x * Layout::sx(), scale.y * Layout::sy()};
}
