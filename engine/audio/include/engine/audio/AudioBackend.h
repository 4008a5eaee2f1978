#pragma once

#include <string>

namespace engine {

// What actually makes sound. Paths are resolved files; ids are chosen by the Audio facade.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // False when the file cannot be opened or decoded.
    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    // False when the file cannot be opened or decoded.
    virtual bool playEffect(int id, const std::string& path, bool loop, float pitch, float pan,
                            float gain) = 0;
    // Unknown or finished ids are ignored.
    virtual void stopEffect(int id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

}  // namespace engine
