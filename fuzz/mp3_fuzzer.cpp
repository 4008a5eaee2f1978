// The sound backend on any file named like the game's sounds, as an effect (decoded whole) and as music
// (decoded as it streams): whatever the bytes, it plays or refuses them without a fault.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "FuzzEngine.h"
#include "engine/sdl/SdlMixerBackend.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The device stays open for the run, each backend taking a further hold of it: opening it anew for
    // every input would take most of the time.
    // Kept for the process, like the fuzzer's run: never closed.
    std::string error;
    static engine::SdlMixerBackend* const device = engine::SdlMixerBackend::open({}, error).release();
    return device ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = FuzzEngine::folder() + "/fuzz.mp3";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // A backend of its own for each file: it keeps the sounds it decoded, and those it could not, by path.
    std::string error;
    std::unique_ptr<engine::SdlMixerBackend> sound = engine::SdlMixerBackend::open({}, error);
    if (!sound)
        std::abort();
    if (sound->playEffect(1, path, false, 1, 0, 1))
        sound->stopEffect(1);
    if (sound->playMusic(path, false))
        sound->stopMusic();
    return 0;
}
