#include "core/MultiLanguage.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/Globals.h"
#include "core/HostBridge.h"
#include "core/SettingsKeys.h"
#include "engine/Engine.h"
#include "engine/services/PlistValue.h"
#include "engine/services/SettingsStore.h"

namespace {

// The position is the language number, and such numbers are kept in the settings, so inserting or
// reordering codes would change what a stored number means.
constexpr std::array<std::string_view, 55> kLanguageCodes = {
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en",
    "eo", "es", "et", "fa", "fi", "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka",
    "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl", "pt", "px", "ro", "ru",
    "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"};

constexpr int32_t kEnglish = 13;

}  // namespace

int32_t languageNumberOf(const std::string& code) {
    const auto found = std::find(kLanguageCodes.begin(), kLanguageCodes.end(), code);
    // The distance from the start is the number: "ad" gives 0 and "af" gives 1.
    return found == kLanguageCodes.end() ? kEnglish : static_cast<int32_t>(found - kLanguageCodes.begin());
}

int32_t deviceLanguageNumber() {
    return languageNumberOf(HostBridge::current().deviceLanguageCode());
}

const char* QozMultiLanguageString(const char* key) {
    // The device's number goes in first so that a stored choice, when enabled, overrides it below.
    LanguageID = deviceLanguageNumber();
    engine::SettingsStore& store = engine::Engine::current().store();
    if (store.getBool(SettingsKeys::isLocalAppLanguage, false))
        LanguageID = store.getInteger(SettingsKeys::myMultiLanguageId, 0);
    if (!towerPositions)
        return "";
    return towerPositions->at(key).at(kEnglish).text().c_str();
}
