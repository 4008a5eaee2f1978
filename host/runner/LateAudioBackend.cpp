#include "runner/LateAudioBackend.h"

#include <utility>

namespace runner {

LateAudioBackend::LateAudioBackend(Opener open, NoDevice noDevice)
    : m_noDevice(std::move(noDevice)), m_open(std::move(open)) {}

LateAudioBackend::~LateAudioBackend() {
    waitForDevice();
}

void LateAudioBackend::startOpening() {
    if (!m_opener.joinable() && m_open)
        m_opener = std::thread([this, opener = std::exchange(m_open, {})] { this->open(opener); });
}

void LateAudioBackend::waitForDevice() {
    if (m_opener.joinable())
        m_opener.join();
}

void LateAudioBackend::open(const Opener& opener) {
    std::string error;
    std::unique_ptr<engine::AudioBackend> opened = opener(error);
    const std::lock_guard held(m_lock);
    m_opening = false;
    if (!opened) {
        m_error = error;
        return;
    }
    if (m_musicVolume)
        opened->setMusicVolume(*m_musicVolume);
    if (m_effectsVolume)
        opened->setEffectsVolume(*m_effectsVolume);
    if (m_music)
        opened->playMusic(m_music->path, m_music->loop);
    m_device = std::move(opened);
}

engine::AudioBackend* LateAudioBackend::device() {
    if (!m_opening && !m_device && m_noDevice)
        std::exchange(m_noDevice, {})(m_error);
    return m_device.get();
}

bool LateAudioBackend::playMusic(const std::string& path, bool loop) {
    const std::lock_guard held(m_lock);
    if (engine::AudioBackend* open = device())
        return open->playMusic(path, loop);
    m_music = Music{path, loop};
    return true;
}

void LateAudioBackend::stopMusic() {
    const std::lock_guard held(m_lock);
    m_music.reset();
    if (engine::AudioBackend* open = device())
        open->stopMusic();
}

void LateAudioBackend::setMusicVolume(float volume) {
    const std::lock_guard held(m_lock);
    m_musicVolume = volume;
    if (engine::AudioBackend* open = device())
        open->setMusicVolume(volume);
}

bool LateAudioBackend::playEffect(int id, const std::string& path, bool loop, float pitch, float pan,
                                  float gain) {
    const std::lock_guard held(m_lock);
    engine::AudioBackend* open = device();
    return !open || open->playEffect(id, path, loop, pitch, pan, gain);
}

void LateAudioBackend::stopEffect(int id) {
    const std::lock_guard held(m_lock);
    if (engine::AudioBackend* open = device())
        open->stopEffect(id);
}

void LateAudioBackend::stopAllEffects() {
    const std::lock_guard held(m_lock);
    if (engine::AudioBackend* open = device())
        open->stopAllEffects();
}

void LateAudioBackend::pauseAllEffects() {
    const std::lock_guard held(m_lock);
    if (engine::AudioBackend* open = device())
        open->pauseAllEffects();
}

void LateAudioBackend::resumeAllEffects() {
    const std::lock_guard held(m_lock);
    if (engine::AudioBackend* open = device())
        open->resumeAllEffects();
}

void LateAudioBackend::setEffectsVolume(float volume) {
    const std::lock_guard held(m_lock);
    m_effectsVolume = volume;
    if (engine::AudioBackend* open = device())
        open->setEffectsVolume(volume);
}

}  // namespace runner
