#include "core/demoClass.h"

#include <cstdio>
#include <optional>
#include <string>

#include "core/HostBridge.h"
#include "core/HostClasses.h"
#include "engine/Engine.h"
#include "engine/core/EventHub.h"
#include "engine/core/Log.h"

namespace {

// Every call out shows in the trace, then goes to whatever host there is.
void callHost(const std::string& hostClass, const std::string& method, const std::string& signature,
              const std::optional<std::string>& argument) {
    // Emitted before the call, so the trace shows it even when the host has no such method. A
    // missing argument is traced as "".
    engine::Engine::current().events().emit({"host", {{"call", method}, {"arg", argument.value_or("")}}});
    if (!HostBridge::current().callStatic(hostClass, method, signature, argument))
        engine::Engine::current().log().debug("Host method %s.%s%s not found", hostClass.c_str(),
                                              method.c_str(), signature.c_str());
}

}  // namespace

void demoClass::getInstance() {
    // The signature promises an AppActivity object, but the bridge reports only whether the call
    // was made.
    callHost(HostClasses::appActivity, "getInstance", "()L" + HostClasses::appActivity + ";", std::nullopt);
}

void demoClass::My_LanguageCodeIs(int) {
    char code[16];
    std::snprintf(code, sizeof code, "%d", 13);
    callHost(HostClasses::appActivity, "call_multilang", "(Ljava/lang/String;)V", std::string(code));
}

void demoClass::Open_Share_Sheet() {
    // The signature must match the host's method: one string in, nothing back.
    callHost(HostClasses::androidJni, "SaveImageAndroidJNI", "(Ljava/lang/String;)V",
             std::string("Image_Save.png"));
}
