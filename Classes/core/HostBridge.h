#pragma once

#include <optional>
#include <string>

// The way into the host application (an Android activity over JNI, or the desktop program). The host
// program installs one for the process; until then calls go to a bridge that does nothing.
class HostBridge {
public:
    virtual ~HostBridge() = default;

    // Calls the static method of the host class by name and JNI signature, with one text argument or none;
    // false when the host has no such method (the call is then a no-op).
    virtual bool callStatic(const std::string& hostClass, const std::string& method,
                            const std::string& signature, const std::optional<std::string>& argument) = 0;
    // The device's two-letter language code ("en", "fr", ...).
    [[nodiscard]] virtual std::string deviceLanguageCode() = 0;

    static HostBridge& current();
    // The host keeps ownership; null puts the do-nothing bridge back.
    static void install(HostBridge* bridge);
};
