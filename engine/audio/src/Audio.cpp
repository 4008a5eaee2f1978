#include "engine/audio/Audio.h"

#include <algorithm>
#include <utility>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/EventHub.h"
#include "engine/core/Log.h"
#include "engine/services/FileLookup.h"

namespace engine {

namespace {

float clampedVolume(float volume) {
    return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

Audio::Audio(std::unique_ptr<AudioBackend> backend, FileLookup& files, EventHub& events, Log& log)
    : m_backend(backend ? std::move(backend) : std::make_unique<SilentAudioBackend>()),
      m_files(files),
      m_events(events),
      m_log(log) {}

Audio::~Audio() = default;

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
    m_events.emit({"music", {{"file", file}, {"loop", loop}}});
    m_musicFile = file;
    const std::string path = m_files.fullPath(file);
    if (path.empty() || !m_backend->playMusic(path, loop)) {
        m_backend->stopMusic();
        reportMissing(file, path);
    }
}

void Audio::setBackgroundMusicVolume(float volume) {
    m_musicVolume = clampedVolume(volume);
    m_events.emit({"music_volume", {{"value", static_cast<double>(m_musicVolume)}}});
    m_backend->setMusicVolume(m_musicVolume);
}

int Audio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    const int id = m_nextEffectId++;
    m_events.emit({"effect",
                   {{"action", std::string("play")},
                    {"file", file},
                    {"id", static_cast<long long>(id)},
                    {"loop", loop}}});
    const std::string path = m_files.fullPath(file);
    if (path.empty() || !m_backend->playEffect(id, path, loop, pitch, pan, gain))
        reportMissing(file, path);
    return id;
}

void Audio::stopEffect(int id) {
    m_events.emit({"effect", {{"action", std::string("stop")}, {"id", static_cast<long long>(id)}}});
    m_backend->stopEffect(id);
}

void Audio::stopAllEffects() {
    emitEffectsCall("stop_all");
    m_backend->stopAllEffects();
}

void Audio::pauseAllEffects() {
    emitEffectsCall("pause_all");
    m_backend->pauseAllEffects();
}

void Audio::resumeAllEffects() {
    emitEffectsCall("resume_all");
    m_backend->resumeAllEffects();
}

void Audio::setEffectsVolume(float volume) {
    m_effectsVolume = clampedVolume(volume);
    m_events.emit({"effects_volume", {{"value", static_cast<double>(m_effectsVolume)}}});
    m_backend->setEffectsVolume(m_effectsVolume);
}

void Audio::emitEffectsCall(const char* action) {
    m_events.emit({"effects", {{"action", std::string(action)}}});
}

void Audio::reportMissing(const std::string& file, const std::string& path) {
    if (!m_reported.insert(file).second)
        return;
    if (path.empty())
        m_log.warning("Sound \"%s\" is missing", file.c_str());
    else
        m_log.warning("Sound \"%s\" (%s) could not be played", file.c_str(), path.c_str());
    m_events.emit({"missing", {{"kind", std::string("sound")}, {"file", file}}});
}

}  // namespace engine
