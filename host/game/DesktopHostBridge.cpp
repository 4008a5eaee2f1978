#include "game/DesktopHostBridge.h"

#include <cctype>
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/FileLookup.h"

bool DesktopHostBridge::callStatic(const std::string&, const std::string& method, const std::string&,
                                   const std::optional<std::string>& argument) {
    if (method == "SaveImageAndroidJNI") {
        // No share sheet here: say where the picture is, so the player can find it.
        const std::string path = engine::Engine::current().files().writablePath(argument.value_or(""));
        engine::Engine::current().log().debug("The picture is saved at %s", path.c_str());
        keep(path);
    }
    return method == "SaveImageAndroidJNI" || method == "getInstance" || method == "call_multilang";
}

void DesktopHostBridge::keepSharedPictures(PictureShelf shelf, runner::Notice notice) {
    m_shelf = std::move(shelf);
    m_notice = std::move(notice);
}

// The game's own file is the next share's too: the player's copy is a file of its own.
void DesktopHostBridge::keep(const std::string& picture) {
    if (!m_shelf)
        return;
    std::string error;
    const std::string kept = m_shelf->keep(picture, error);
    engine::Log& log = engine::Engine::current().log();
    if (kept.empty()) {
        log.warning("The picture could not be kept: %s", error.c_str());
        return;
    }
    log.debug("The picture is kept as %s", kept.c_str());
    if (m_notice)
        m_notice("Picture saved", "picture saved as " + kept);
}

std::string DesktopHostBridge::deviceLanguageCode() {
    // The first set locale variable that names a language ("fr_FR.UTF-8"); "C" and "POSIX" name none.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = std::getenv(variable) ? std::getenv(variable) : "";
        if (value.empty())
            continue;
        const bool namesLanguage = value.size() >= 2 && std::isalpha(static_cast<unsigned char>(value[0])) &&
                                   std::isalpha(static_cast<unsigned char>(value[1])) && value != "POSIX";
        if (!namesLanguage)
            return "en";
        return {static_cast<char>(std::tolower(value[0])), static_cast<char>(std::tolower(value[1]))};
    }
    return "en";
}
