#include "levels/pillow/PillowPet.h"

#include <array>

namespace {

// Pet 1's idle animation ends in a capital B, the others' in a small b: so the skeleton files name them.
// clang-format off
const std::array<PillowPet, 4> kPets{{
    {"Character_1.json", "Character_1.atlas", "Happy_EB", {240, 100}, {240, 256}, 0.6f, {270, 485}, {241, 564},
     false, 0.4f, 2.4f},
    {"Character_2.json", "Character_2.atlas", "Happy_Eb", {240, 100}, {240, 256}, 0.6f, {270, 485}, {241, 564},
     false, 0.4f, 2.4f},
    {"character_3.json", "character_3.atlas", "Happy_Eb", {750, 100}, {750, 270}, 0.5f, {786, 461}, {745, 530},
     true, 0.3f, 2.3f},
    {"character_4_1.json", "character_4_1.atlas", "Happy_Eb", {750, 100}, {750, 270}, 0.5f, {747, 465},
     {745, 530}, true, 0.3f, 2.3f},
}};
// clang-format on

}  // namespace

const PillowPet& PillowPet::numbered(int number) {
    return kPets.at(static_cast<size_t>(number - 1));
}
