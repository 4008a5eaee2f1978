/*
 * Turns the global variables into a list of named fields for a state dump. Numbers and flags are
 * copied as they are, while pointers are reduced to a word or a slot number, so the dump never
 * follows one. It reads the globals at the moment of the call and changes nothing.
 */
#include "core/GlobalsSnapshot.h"

#include <string>

#include "core/Globals.h"

namespace {

engine::EventField number(const char* name, int32_t value) {
    return {name, static_cast<long long>(value)};
}

// The scene pointers may point into a scene that is gone, so only whether they are set is shown.
engine::EventField scenePointer(const char* name, const void* object) {
    // Takes const void* so that one helper serves all the scene classes, which are only forward
    // declared here; the pointer is tested and never dereferenced.
    return {name, std::string(object ? "set" : "null")};
}

// Lists positions and not contents: with slots 1 and 2 filled the result is "1", "2", and an empty
// cache gives an empty list.
std::vector<std::string> filledCacheSlots() {
    std::vector<std::string> slots;
    for (int slot = 0; slot < kSkeletonCacheSlots; ++slot)
        if (mydata[slot])
            slots.push_back(std::to_string(slot));
    return slots;
}

}  // namespace

// The list is written by hand, so a new global shows up in the dump only after a line is added
// here.
std::vector<engine::EventField> globalsSnapshot() {
    return {
        number("LanguageID", LanguageID),
        {"isBackground_SoundOn", isBackground_SoundOn},
        {"isEffect_SoundOn", isEffect_SoundOn},
        {"isIphone5", isIphone5},
        number("I5_Width", I5_Width),
        number("Selected_Level", Selected_Level),
        number("Selected_Char", Selected_Char),
        number("Char1Dress", Char1Dress),
        number("Char1Cap", Char1Cap),
        number("Char1Gogal", Char1Gogal),
        number("Char2Dress", Char2Dress),
        number("Char2Cap", Char2Cap),
        number("Char2Gogal", Char2Gogal),
        number("Char3Dress", Char3Dress),
        number("Char3Cap", Char3Cap),
        number("Char3Gogal", Char3Gogal),
        number("Char4Dress", Char4Dress),
        number("Char4Cap", Char4Cap),
        number("Char4Gogal", Char4Gogal),
        {"towerPositions", std::string(towerPositions ? "loaded" : "null")},
        scenePointer("Settingcard", Settingcard),
        scenePointer("Settingpillow", Settingpillow),
        scenePointer("Settingeating", Settingeating),
        scenePointer("settingDressup", settingDressup),
        scenePointer("Card_particle", Card_particle),
        scenePointer("View3_Particle", View3_Particle),
        scenePointer("storyHInt", storyHInt),
        {"mydata", filledCacheSlots()},
    };
}
