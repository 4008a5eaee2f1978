#pragma once

#include "game/DesktopHostBridge.h"

// The host as a browser page can be: as the desktop, but the share call hands the picture to the browser's
// share sheet, or offers it as a download where the browser shares no files.
class WebHostBridge : public DesktopHostBridge {
public:
    bool callStatic(const std::string& hostClass, const std::string& method, const std::string& signature,
                    const std::optional<std::string>& argument) override;
};
