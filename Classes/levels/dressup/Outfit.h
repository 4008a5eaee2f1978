#pragma once

#include <array>
#include <cstdint>
#include <string>

// The three kinds of thing a pet of level 4 wears, in the wardrobe's order.
enum class ItemKind { Dress, Cap, Goggles };
inline constexpr std::array<ItemKind, 3> kItemKinds{ItemKind::Dress, ItemKind::Cap, ItemKind::Goggles};

// What one pet wears: per kind an item number, 0 = nothing, 1 to 3 = the wardrobe's items. The outfits
// live for the process in the twelve globals Char1Dress to Char4Gogal; nothing of them is stored.
struct Outfit {
    std::array<int32_t, 3> items{};

    [[nodiscard]] int32_t& operator[](ItemKind kind) { return items.at(static_cast<size_t>(kind)); }
    [[nodiscard]] int32_t operator[](ItemKind kind) const { return items.at(static_cast<size_t>(kind)); }

    // The globals of pet 1 to 4; nothing is worn by, and nothing stored for, any other number.
    [[nodiscard]] static Outfit stored(int character);
    void store(int character) const;

    // "char%d_use_dress_%d.png" and its kin: the item as the pet wears it.
    [[nodiscard]] static std::string wornImage(int character, ItemKind kind, int item);
    // "char%d_thum_dress_%d.png" and its kin: the item in the wardrobe.
    [[nodiscard]] static std::string thumbnailImage(int character, ItemKind kind, int item);
};
