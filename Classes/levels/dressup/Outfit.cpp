/*
 * Maps a pet number and an item kind to the global that holds the item and to the name of its
 * picture. stored and store both go through globalsOf, which yields pointers so that one table
 * serves reading and writing.
 */
#include "levels/dressup/Outfit.h"

#include "core/Globals.h"

namespace {

// Dress, cap and goggles of each pet.
std::array<int32_t*, 3> globalsOf(int character) {
    switch (character) {
        case 1:
            return {&Char1Dress, &Char1Cap, &Char1Gogal};
        case 2:
            return {&Char2Dress, &Char2Cap, &Char2Gogal};
        case 3:
            return {&Char3Dress, &Char3Cap, &Char3Gogal};
        case 4:
            return {&Char4Dress, &Char4Cap, &Char4Gogal};
        default:
            // Three null pointers, which stored and store skip: the outfit stays at zeros and no
            // global changes.
            return {};
    }
}

const char* kindName(ItemKind kind) {
    switch (kind) {
        case ItemKind::Dress:
            return "dress";
        case ItemKind::Cap:
            return "cap";
        case ItemKind::Goggles:
            return "goggles";
    }
    // Reached only by a value that is none of the three kinds.
    return "";
}

std::string itemImage(int character, const char* use, ItemKind kind, int item) {
    // Pet 2, "use", cap and item 3 give "char2_use_cap_3.png".
    return "char" + std::to_string(character) + "_" + use + "_" + kindName(kind) + "_" +
           std::to_string(item) + ".png";
}

}  // namespace

Outfit Outfit::stored(int character) {
    Outfit outfit;
    const std::array<int32_t*, 3> globals = globalsOf(character);
    for (size_t kind = 0; kind < globals.size(); ++kind)
        if (globals[kind])
            outfit.items[kind] = *globals[kind];
    return outfit;
}

void Outfit::store(int character) const {
    const std::array<int32_t*, 3> globals = globalsOf(character);
    for (size_t kind = 0; kind < globals.size(); ++kind)
        if (globals[kind])
            *globals[kind] = items[kind];
}

std::string Outfit::wornImage(int character, ItemKind kind, int item) {
    return itemImage(character, "use", kind, item);
}

std::string Outfit::thumbnailImage(int character, ItemKind kind, int item) {
    return itemImage(character, "thum", kind, item);
}
