#pragma once

#include <functional>
#include <vector>

#include "core/Globals.h"
#include "engine/services/PlistValue.h"

// Every process-wide variable of the game as it stood when this was made, put back when it goes, so that
// no test leaves the next one a level number, a switch, a chosen pet or a scene pointer of its own: the
// tests of one program give the same results in any order. The localized-text table that a launch made
// during the test is freed; a test that points the table at one of its own puts it back itself first.
class SavedGlobals {
public:
    SavedGlobals() {
        for (int32_t* number : {&LanguageID, &I5_Width, &Selected_Level, &Selected_Char, &Char1Dress,
                                &Char1Cap, &Char1Gogal, &Char2Dress, &Char2Cap, &Char2Gogal, &Char3Dress,
                                &Char3Cap, &Char3Gogal, &Char4Dress, &Char4Cap, &Char4Gogal})
            keep(*number);
        for (bool* flag : {&isBackground_SoundOn, &isEffect_SoundOn, &isIphone5})
            keep(*flag);
        for (SettingPanel** panel : {&Settingcard, &Settingpillow, &Settingeating, &settingDressup})
            keep(*panel);
        keep(Card_particle);
        keep(View3_Particle);
        keep(storyHInt);
    }
    ~SavedGlobals() {
        for (const std::function<void()>& restore : m_restores)
            restore();
        if (towerPositions != m_table)
            delete towerPositions;
        towerPositions = m_table;
    }
    SavedGlobals(const SavedGlobals&) = delete;
    SavedGlobals& operator=(const SavedGlobals&) = delete;

private:
    template <typename T>
    void keep(T& variable) {
        m_restores.push_back([&variable, value = variable] { variable = value; });
    }

    std::vector<std::function<void()>> m_restores;
    engine::PlistValue* m_table = towerPositions;
};
