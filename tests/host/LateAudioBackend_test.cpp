#include "runner/LateAudioBackend.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/SilentAudioBackend.h"

namespace runner {
namespace {

// A device that opens when the test says so: a silent backend it can look into, or none.
class LateAudioBackendTest : public testing::Test {
protected:
    void start(bool hasDevice) {
        make(hasDevice);
        m_backend->startOpening();
    }
    void make(bool hasDevice) {
        m_open = {};
        m_openings = 0;
        m_made = hasDevice ? std::make_unique<engine::SilentAudioBackend>() : nullptr;
        m_device = m_made.get();
        m_backend = std::make_unique<LateAudioBackend>(
            [this](std::string& error) -> std::unique_ptr<engine::AudioBackend> {
                ++m_openings;
                m_open.get_future().wait();
                if (!m_made)
                    error = "no sound card";
                return std::move(m_made);
            },
            [this](const std::string& error) { m_reasons.push_back(error); });
    }
    void openDevice() {
        m_open.set_value();
        m_backend->waitForDevice();
    }

    std::promise<void> m_open;
    std::atomic<int> m_openings = 0;
    std::unique_ptr<engine::SilentAudioBackend> m_made;
    engine::SilentAudioBackend* m_device = nullptr;  // owned by m_backend once open
    std::vector<std::string> m_reasons;
    std::unique_ptr<LateAudioBackend> m_backend;
};

TEST_F(LateAudioBackendTest, WhatIsAskedWhileTheDeviceOpensStartsOnItOnceOpen) {
    struct Case {
        const char* name;
        bool stopsMusic;
        std::string music;
    };
    for (const Case& c : {Case{"music kept", false, "Lullaby.ogg"}, Case{"music stopped", true, ""}}) {
        SCOPED_TRACE(c.name);
        start(true);
        EXPECT_TRUE(m_backend->playMusic("Lullaby.ogg", true));
        m_backend->setMusicVolume(0.5f);
        m_backend->setEffectsVolume(0.25f);
        EXPECT_TRUE(m_backend->playEffect(1, "pop.wav", true, 1, 0, 1)) << "plays silently meanwhile";
        if (c.stopsMusic)
            m_backend->stopMusic();
        openDevice();
        EXPECT_EQ(m_device->musicPath(), c.music);
        EXPECT_FLOAT_EQ(m_device->musicVolume(), 0.5f);
        EXPECT_FLOAT_EQ(m_device->effectsVolume(), 0.25f);
        EXPECT_TRUE(m_device->playingEffects().empty()) << "an effect of the past is not played late";

        m_backend->playEffect(2, "pop.wav", true, 1, 0, 1);
        m_backend->playMusic("Dance.ogg", false);
        EXPECT_EQ(m_device->playingEffects(), (std::set<int>{2}));
        EXPECT_EQ(m_device->musicPath(), "Dance.ogg");
        EXPECT_FALSE(m_device->musicLoops());
        EXPECT_TRUE(m_reasons.empty());
    }
}

TEST_F(LateAudioBackendTest, WithoutADeviceEverythingPlaysSilentlyAndTheReasonIsToldOnce) {
    start(false);
    m_backend->playMusic("Lullaby.ogg", true);
    EXPECT_TRUE(m_reasons.empty()) << "not known yet";
    openDevice();
    EXPECT_TRUE(m_backend->playMusic("Lullaby.ogg", true));
    EXPECT_TRUE(m_backend->playEffect(1, "pop.wav", false, 1, 0, 1));
    m_backend->stopAllEffects();
    EXPECT_EQ(m_reasons, (std::vector<std::string>{"no sound card"}));
}

TEST_F(LateAudioBackendTest, TheDeviceOpensOnlyWhenAskedAndOnce) {
    make(true);
    m_backend->playMusic("Lullaby.ogg", true);
    m_backend->waitForDevice();
    EXPECT_EQ(m_openings, 0) << "the first frame comes before any probing";
    m_backend->startOpening();
    m_backend->startOpening();
    openDevice();
    EXPECT_EQ(m_openings, 1);
    EXPECT_EQ(m_device->musicPath(), "Lullaby.ogg");
}

}  // namespace
}  // namespace runner
