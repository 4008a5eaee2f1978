#pragma once

#include <string>

// The keys the game keeps in the settings store. Those formed from an atlas file name or a record
// number are made with the formats below ("SpineDataFlag_%s", "%d").
struct SettingsKeys {
    static constexpr const char* isLocalAppLanguage = "IsLocalAppLanguage";
    static constexpr const char* myMultiLanguageId = "MyMultiLanguageID";
    static constexpr const char* spineResetData = "SpineResetData";
    static constexpr const char* spineIndex = "SpineIndex";
    static constexpr const char* spineDataFlagFormat = "SpineDataFlag_%s";
    static constexpr const char* spineDataIndexNumberFormat = "SpineDataIndexNumber_%s";
    static constexpr const char* recordFormat = "%d";
    static constexpr const char* isAppOpenFirstTimeSpine = "IsAppOpenFirsTime_Spine";
    static constexpr const char* isObbLoaded = "isObbLoaded";

    // The keys formed from an atlas file name (used exactly as the loader receives it) or a record number.
    [[nodiscard]] static std::string spineDataFlag(const std::string& atlasFile);
    [[nodiscard]] static std::string spineDataIndexNumber(const std::string& atlasFile);
    [[nodiscard]] static std::string record(int number);
};
