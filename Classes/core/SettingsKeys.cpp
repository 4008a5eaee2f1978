/*
 * Builds the settings keys that depend on an atlas name or record number, so that writers and
 * readers agree on them.
 */
#include "core/SettingsKeys.h"

#include <cstdio>

namespace {

std::string formatted(const char* format, const std::string& atlasFile) {
    // A longer key is cut at 511 characters; "a.atlas" gives "SpineDataFlag_a.atlas".
    char key[512];
    std::snprintf(key, sizeof key, format, atlasFile.c_str());
    return key;
}

}  // namespace

std::string SettingsKeys::spineDataFlag(const std::string& atlasFile) {
    return formatted(spineDataFlagFormat, atlasFile);
}

std::string SettingsKeys::spineDataIndexNumber(const std::string& atlasFile) {
    return formatted(spineDataIndexNumberFormat, atlasFile);
}

std::string SettingsKeys::record(int number) {
    char key[32];
    std::snprintf(key, sizeof key, recordFormat, number);
    return key;
}
