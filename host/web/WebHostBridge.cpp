#include "web/WebHostBridge.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/FileLookup.h"
#include "web/PageScript.h"

bool WebHostBridge::callStatic(const std::string& hostClass, const std::string& method,
                               const std::string& signature, const std::optional<std::string>& argument) {
    if (method != "SaveImageAndroidJNI")
        return DesktopHostBridge::callStatic(hostClass, method, signature, argument);
    engine::Engine& engine = engine::Engine::current();
    const std::string name = argument.value_or("");
    const std::string path = engine.files().writablePath(name);
    if (name.empty() || !pp_page_share_picture(path.c_str(), name.c_str()))
        engine.log().debug("The picture %s cannot be shared", path.c_str());
    return true;
}
