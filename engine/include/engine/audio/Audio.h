#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class EventHub;
class FileLookup;
class Log;

// Stub: being written. The game's audio engine: one music stream, effects by id.
class Audio {
public:
    Audio(std::unique_ptr<AudioBackend> backend, FileLookup& files, EventHub& events, Log& log)
        : m_backend(std::move(backend)), m_files(files), m_events(events), m_log(log) {}
    void playBackgroundMusic(const std::string&, bool = true) {}
    void setBackgroundMusicVolume(float) {}
    // A fresh id > 0 on every call, also when the file is missing.
    int playEffect(const std::string&, bool = false, float = 1.0f, float = 0.0f, float = 1.0f) { return 1; }
    void stopEffect(int) {}
    void stopAllEffects() {}
    void pauseAllEffects() {}
    void resumeAllEffects() {}
    void setEffectsVolume(float) {}

private:
    std::unique_ptr<AudioBackend> m_backend;
    FileLookup& m_files;
    EventHub& m_events;
    Log& m_log;
};

}  // namespace engine
