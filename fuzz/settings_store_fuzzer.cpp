// The settings store opened on any file: whatever it starts with, what it saves reads back as the same
// values, so a second save writes the very same bytes.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzEngine.h"
#include "engine/core/EventHub.h"
#include "engine/core/Log.h"
#include "engine/services/SettingsStore.h"

namespace {

std::string contentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Opens the store at path and saves it; what the save wrote.
std::string openAndSave(const std::string& path) {
    engine::EventHub events;
    engine::Log log(events);
    engine::SettingsStore store(path, events, log);
    store.setBool("opened", true);
    if (!store.flush())
        std::abort();
    return contentsOf(path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string folder = FuzzEngine::folder() + "/store";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/settings.xml";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const std::string saved = openAndSave(path);
    if (openAndSave(path) != saved)
        std::abort();
    return 0;
}
