/*
 * Keeps the process's current host bridge, starting with a silent one so that current() can be
 * dereferenced before a host is installed.
 */
#include "core/HostBridge.h"

namespace {

class SilentHostBridge : public HostBridge {
public:
    bool callStatic(const std::string&, const std::string&, const std::string&,
                    const std::optional<std::string>&) override {
        // Reports the method as not found, which makes demoClass log the call.
        return false;
    }
    std::string deviceLanguageCode() override { return "en"; }
};

SilentHostBridge g_silentBridge;
HostBridge* g_bridge = &g_silentBridge;

}  // namespace

HostBridge& HostBridge::current() {
    return *g_bridge;
}

void HostBridge::install(HostBridge* bridge) {
    g_bridge = bridge ? bridge : &g_silentBridge;
}
