#pragma once

#include <cstdint>
#include <string>

// The localized text for an English key of "MultiLanguage.plist": always the English column (entry 13).
// The text belongs to the table and lives for the process; a missing key or a short array gives "".
// Each lookup also refreshes LanguageID for the screens that read it.
const char* QozMultiLanguageString(const char* key);

// The position of a two-letter language code in the game's list of 55 codes; 13 ("en") when not listed.
int32_t languageNumberOf(const std::string& code);
// The device language's number, asked of the host.
int32_t deviceLanguageNumber();
