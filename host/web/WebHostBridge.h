#pragma once

#include "game/DesktopHostBridge.h"

// The host as a browser page can be: as the desktop, but the share call offers the picture to the player
// as a download.
class WebHostBridge : public DesktopHostBridge {
public:
    bool callStatic(const std::string& hostClass, const std::string& method, const std::string& signature,
                    const std::optional<std::string>& argument) override;
};
