#pragma once

#include "core/HostBridge.h"

// The host as a desktop can be: the calls out show in the trace (the game emits them) and do what a desktop
// can do for them; the language comes from the user's locale.
class DesktopHostBridge : public HostBridge {
public:
    bool callStatic(const std::string& hostClass, const std::string& method, const std::string& signature,
                    const std::optional<std::string>& argument) override;
    std::string deviceLanguageCode() override;
};
