#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace runner {

// The desktop's sound device comes from a module of its own (host/sound): SDL2_mixer and the dozen
// libraries it brings (MIDI, tracker music, their own dependencies) are loaded by the thread that opens
// the device, not by the program before its first frame, and they stay out of the names every later
// library is linked against.
class SoundModule {
public:
    // What the module exports, under kEntry: the open device, or null with the reason in error.
    using Entry = engine::AudioBackend* (*)(std::string& error);
    static constexpr const char* kEntry = "pyjama_party_open_sound";

    // Loads the module (kept for the process: the device's code is in it) and opens the device; null
    // with the reason in error when either fails.
    static std::unique_ptr<engine::AudioBackend> open(const std::string& file, std::string& error);
};

}  // namespace runner
