#pragma once

#include <string>
#include <vector>

#include "Classes/GameTest.h"
#include "core/Globals.h"

// One tap on a sound switch: which switch, how it stood, the sound calls it makes, the image it then shows.
struct SoundSwitchCase {
    bool music;
    bool switchOn;
    std::vector<std::string> calls;
    std::string image;

    [[nodiscard]] bool& theSwitch() const { return music ? isBackground_SoundOn : isEffect_SoundOn; }
};

using MenuTest = GameTest;
