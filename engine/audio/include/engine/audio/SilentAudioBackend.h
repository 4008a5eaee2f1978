#pragma once

#include <set>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays nothing, for headless runs and tests, but keeps the state a real backend would have: the music,
// the volumes and which effects "play". A silent effect has no length: one that does not loop ends at once,
// a looping one plays until it is stopped.
class SilentAudioBackend : public AudioBackend {
public:
    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    bool playEffect(int id, const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;

    // Empty when no music plays.
    [[nodiscard]] const std::string& musicPath() const { return m_musicPath; }
    [[nodiscard]] bool musicLoops() const { return m_musicLoops; }
    [[nodiscard]] float musicVolume() const { return m_musicVolume; }
    [[nodiscard]] float effectsVolume() const { return m_effectsVolume; }
    // Paused ones included.
    [[nodiscard]] const std::set<int>& playingEffects() const { return m_playing; }
    // Those paused by pauseAllEffects; effects started after it play.
    [[nodiscard]] const std::set<int>& pausedEffects() const { return m_paused; }

private:
    std::string m_musicPath;
    bool m_musicLoops = false;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
    std::set<int> m_playing;
    std::set<int> m_paused;
};

}  // namespace engine
