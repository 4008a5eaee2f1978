#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class EventHub;
class FileLookup;
class Log;

// The game's audio engine: one background-music stream and effects by id, played by a backend it owns.
// File names are resolved through the file lookup; a missing or unplayable sound file is reported once per
// file (log line and "missing" {"kind": "sound", "file"}) and plays nothing. Every call emits its event
// ("music", "music_volume", "effect", "effects", "effects_volume") before it reaches the backend.
// Volumes are clamped to 0..1. Main thread only.
class Audio {
public:
    // A null backend means the silent one.
    Audio(std::unique_ptr<AudioBackend> backend, FileLookup& files, EventHub& events, Log& log);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Replaces whatever music played; a missing file leaves no music playing.
    void playBackgroundMusic(const std::string& file, bool loop = true);
    void setBackgroundMusicVolume(float volume);
    // A fresh id > 0 on every call, also when the file is missing.
    int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                   float gain = 1.0f);
    // Unknown and finished ids are ignored.
    void stopEffect(int id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    // Applies to the effects playing and to those played later.
    void setEffectsVolume(float volume);

    [[nodiscard]] float musicVolume() const { return m_musicVolume; }
    [[nodiscard]] float effectsVolume() const { return m_effectsVolume; }
    // The file last asked for by playBackgroundMusic, as asked; empty before.
    [[nodiscard]] const std::string& musicFile() const { return m_musicFile; }
    [[nodiscard]] AudioBackend& backend() { return *m_backend; }

private:
    void emitEffectsCall(const char* action);
    void reportMissing(const std::string& file, const std::string& path);

    std::unique_ptr<AudioBackend> m_backend;
    FileLookup& m_files;
    EventHub& m_events;
    Log& m_log;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
    std::string m_musicFile;
    int m_nextEffectId = 1;
    std::set<std::string> m_reported;
};

}  // namespace engine
