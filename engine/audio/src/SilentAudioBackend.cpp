#include "engine/audio/SilentAudioBackend.h"

namespace engine {

bool SilentAudioBackend::playMusic(const std::string& path, bool loop) {
    m_musicPath = path;
    m_musicLoops = loop;
    return true;
}

void SilentAudioBackend::stopMusic() {
    m_musicPath.clear();
    m_musicLoops = false;
}

void SilentAudioBackend::setMusicVolume(float volume) {
    m_musicVolume = volume;
}

bool SilentAudioBackend::playEffect(int id, const std::string&, bool loop, float, float, float) {
    if (loop)
        m_playing.insert(id);
    return true;
}

void SilentAudioBackend::stopEffect(int id) {
    m_playing.erase(id);
    m_paused.erase(id);
}

void SilentAudioBackend::stopAllEffects() {
    m_playing.clear();
    m_paused.clear();
}

void SilentAudioBackend::pauseAllEffects() {
    m_paused = m_playing;
}

void SilentAudioBackend::resumeAllEffects() {
    m_paused.clear();
}

void SilentAudioBackend::setEffectsVolume(float volume) {
    m_effectsVolume = volume;
}

}  // namespace engine
