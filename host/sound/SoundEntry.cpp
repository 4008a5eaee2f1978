#include "engine/sdl/SdlMixerBackend.h"
#include "runner/SoundModule.h"

extern "C" {

// SoundModule::Entry.
[[gnu::visibility("default")]] engine::AudioBackend* pyjama_party_open_sound(std::string& error) {
    return engine::SdlMixerBackend::open({}, error).release();
}
}
