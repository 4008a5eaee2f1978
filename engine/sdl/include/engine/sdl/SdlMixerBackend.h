#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
struct SDL_RWops;
struct _Mix_Music;

namespace engine {

struct SdlMixerOptions {
    int effectChannels = 32;
    int frequency = 44100;
    int chunkSize = 1024;
};

// Sound through SDL2_mixer: one music stream and an effect per mixer channel. Owns the sound device, the
// music and the effect chunks (cached by path for the life of the backend). Files are MP3 or WAV, as
// their names say and their first bytes confirm; anything else is refused before a decoder sees it. A file
// that cannot be opened or decoded is not tried again, so its decoder's complaints come once. SDL_mixer has
// no pitch: it is ignored. Main thread only.
class SdlMixerBackend : public AudioBackend {
public:
    // Null, with the reason in error, when no sound device can be opened.
    static std::unique_ptr<SdlMixerBackend> open(SdlMixerOptions options, std::string& error);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    bool playEffect(int id, const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;

    // The ids of the effects still playing (paused ones count), for tests and the trace.
    [[nodiscard]] std::vector<int> playingEffects();

private:
    explicit SdlMixerBackend(int channels);
    Mix_Chunk* chunk(const std::string& path);
    // A channel playing nothing, made when all are busy; -1 when none can be had.
    int freeChannel();
    void forgetFinishedChannels();
    void applyVolume(int channel);
    void applyPan(int channel, float pan);

    _Mix_Music* m_music = nullptr;
    SDL_RWops* m_musicSource = nullptr;  // the music's file, read as it plays
    std::unordered_map<std::string, Mix_Chunk*> m_chunks;
    std::unordered_set<std::string> m_undecodable;
    // Per channel: the effect id it plays (0: none) and that effect's gain.
    std::vector<int> m_idOfChannel;
    std::vector<float> m_gainOfChannel;
    float m_effectsVolume = 1;
};

}  // namespace engine
