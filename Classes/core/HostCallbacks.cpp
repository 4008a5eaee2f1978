#include "core/HostCallbacks.h"

#include "core/SettingsKeys.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/FileLookup.h"
#include "engine/services/SettingsStore.h"

#ifndef PP_ARCHIVE_KEY
#error "PP_ARCHIVE_KEY, the expansion archive's key, is set by the build"
#endif

void HostCallbacks::saveShareCallback() {
    engine::Engine::current().log().debug("Sharing Done");
}

void HostCallbacks::getMountFilePath(const std::string& mountPath) {
    engine::Engine& engine = engine::Engine::current();
    if (mountPath.empty()) {
        engine.log().warning("getMountFilePath: no mount path given; the assets are looked up as before");
        return;
    }
    const std::string path = mountPath + "/QOZ";
    // The pack's own folder stays behind the mount: a mount that holds no assets (a wrong path, one not
    // mounted yet) must not leave the game without any.
    engine.files().setSearchPaths({path, engine.files().resourcesDir()});
    engine.log().debug("getMountFilePath  1: %s", path.c_str());
    engine.store().setBool(SettingsKeys::isObbLoaded, true);
    engine.store().flush();
    engine.log().debug("getMountFilePath : %s", path.c_str());
}

std::string HostCallbacks::getKeyValue() {
    return PP_ARCHIVE_KEY;
}
