#pragma once

#include <string>

// What the host calls into the library. The host may call from any of its threads: its native glue
// posts saveShareCallback and getMountFilePath onto the main loop, since they touch the log, the search
// paths and the settings store.
class HostCallbacks {
public:
    // Sharing finished.
    static void saveShareCallback();
    // The expansion file is mounted at mountPath: assets are looked up under mountPath + "/QOZ" first, then
    // in the pack's own folder. An empty path (the host's null among them) is refused with a log line and
    // changes nothing.
    static void getMountFilePath(const std::string& mountPath);
    // The expansion archive's key, a setting of the build. Never logged.
    [[nodiscard]] static std::string getKeyValue();
};
