#include "runner/SoundModule.h"

#include <dlfcn.h>

namespace runner {

std::unique_ptr<engine::AudioBackend> SoundModule::open(const std::string& file, std::string& error) {
    // Bound at once, here on the device's thread, and kept to itself.
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        error = dlerror();
        return nullptr;
    }
    const auto entry = reinterpret_cast<Entry>(dlsym(module, kEntry));
    if (!entry) {
        error = file + " has no " + kEntry;
        return nullptr;
    }
    return std::unique_ptr<engine::AudioBackend>(entry(error));
}

}  // namespace runner
