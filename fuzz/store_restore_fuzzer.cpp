// The browser page's writable folder as its storage may give it back before the game starts: any mix of
// stores, damaged stores, temporaries of cut-short writes, folders, links and pipes under the names the
// game writes. Starting on it leaves no temporary and one damaged store at the most; the page is asked to
// keep the folder exactly when the store was written, and what was written reads back.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzEngine.h"
#include "PageScriptStandIn.h"
#include "engine/Engine.h"
#include "engine/core/EventHub.h"
#include "engine/core/Log.h"
#include "engine/services/SettingsStore.h"
#include "web/StoreSync.h"

namespace {

constexpr std::array<const char*, 8> kNames = {"settings.xml",
                                               "settings.xml.tmp-a1B2c3",
                                               "settings.xml.corrupt",
                                               "settings.xml.corrupt.1",
                                               "settings.xml.corrupt.7",
                                               "Image_Save.png",
                                               "Image_Save.png.tmp-Q9w8e7",
                                               "notes.tmp-1"};

// Reads the input as entries: a byte naming the kind (low two bits) and the name (the rest), then for a
// file two bytes of length and its bytes, for a link the name it points to.
void restore(const std::filesystem::path& folder, const uint8_t* data, size_t size) {
    for (size_t at = 0; at < size;) {
        const uint8_t head = data[at++];
        const std::filesystem::path path = folder / kNames[(head >> 2) % kNames.size()];
        std::error_code ignored;
        if (std::filesystem::exists(std::filesystem::symlink_status(path, ignored)))
            continue;
        switch (head & 3) {
            case 0: {
                const size_t length = at + 2 <= size ? (size_t{data[at]} << 8 | data[at + 1]) : 0;
                at = std::min(size, at + 2);
                const size_t taken = std::min(length, size - at);
                std::ofstream(path, std::ios::binary)
                    .write(reinterpret_cast<const char*>(data + at), static_cast<std::streamsize>(taken));
                at += taken;
                break;
            }
            case 1:
                std::filesystem::create_directory(path, ignored);
                break;
            case 2:
                std::filesystem::create_symlink(at < size ? kNames[data[at++] % kNames.size()] : "/dev/zero",
                                                path, ignored);
                break;
            default:
                ::mkfifo(path.c_str(), 0644);
        }
    }
}

bool isRegular(const std::filesystem::directory_entry& entry) {
    std::error_code ignored;
    return entry.symlink_status(ignored).type() == std::filesystem::file_type::regular;
}

// What a start must leave: no temporary, and no more than one damaged store.
void checkTheStartsSweep(const std::filesystem::path& folder) {
    int damaged = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!isRegular(entry))
            continue;
        const std::string name = entry.path().filename().string();
        if (name.size() > 11 && name.compare(name.size() - 11, 5, ".tmp-") == 0)
            std::abort();
        if (name.starts_with("settings.xml.corrupt"))
            ++damaged;
    }
    if (damaged > 1)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzEngine::get();
    static const std::filesystem::path folder = FuzzEngine::folder() + "/store";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    restore(folder, data, size);

    engine::EngineOptions options;
    options.resourcesDir = folder.string();
    options.writableDir = folder.string();
    bool written = false;
    {
        engine::Engine started(std::move(options));
        checkTheStartsSweep(folder);
        StoreSync sync(started.store().filePath());
        PageScriptStandIn::forgetStoreSaves();
        sync.check();
        if (PageScriptStandIn::storeSaves() != 0)
            std::abort();
        started.store().setInteger("fuzz", static_cast<int>(size));
        started.store().flush();
        written = started.store().writePending();
        sync.check();
        sync.check();
        if (PageScriptStandIn::storeSaves() != (written ? 1 : 0))
            std::abort();
    }
    if (written) {
        engine::EventHub events;
        engine::Log log(events);
        if (engine::SettingsStore((folder / "settings.xml").string(), events, log).getInteger("fuzz", -1) !=
            static_cast<int>(size))
            std::abort();
    }
    return 0;
}
