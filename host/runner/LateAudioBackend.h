#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/audio/AudioBackend.h"

namespace runner {

// Sound from a device opened on a thread of its own, so the first frames need not wait for it (finding
// out that a machine has no sound card takes SDL about a tenth of a second). The opening starts when
// asked (startOpening): on a machine of two cores its probing would slow the first frame. Until the
// device is open, effects play silently and the music asked for is kept, with both volumes, to start once
// it is. Every call may come while the device opens.
class LateAudioBackend : public engine::AudioBackend {
public:
    // Null with the reason in error when no device opened.
    using Opener = std::function<std::unique_ptr<engine::AudioBackend>(std::string& error)>;
    // Called on the caller's thread, at its first call once the device could not be opened.
    using NoDevice = std::function<void(const std::string& error)>;

    LateAudioBackend(Opener open, NoDevice noDevice);
    ~LateAudioBackend() override;
    LateAudioBackend(const LateAudioBackend&) = delete;
    LateAudioBackend& operator=(const LateAudioBackend&) = delete;

    // Starts opening the device on its thread; once.
    void startOpening();
    // Until the device is open, or known to be missing; at once when the opening has not started.
    void waitForDevice();

    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    bool playEffect(int id, const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;

private:
    struct Music {
        std::string path;
        bool loop = false;
    };

    void open(const Opener& opener);
    // The open device, or null (the reason told once) while it opens or when there is none. Under m_lock.
    engine::AudioBackend* device();

    std::mutex m_lock;
    std::unique_ptr<engine::AudioBackend> m_device;
    bool m_opening = true;
    std::string m_error;
    NoDevice m_noDevice;
    Opener m_open;
    // What the device is to start with.
    std::optional<Music> m_music;
    std::optional<float> m_musicVolume;
    std::optional<float> m_effectsVolume;
    std::thread m_opener;
};

}  // namespace runner
