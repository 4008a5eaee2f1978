#include "engine/sdl/SdlMixerBackend.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {

// Three seconds of 16-bit mono silence: long enough to be still playing while a test looks.
void writeWav(const std::filesystem::path& path) {
    const uint32_t rate = 22050, samples = rate * 3;
    // Two bytes a sample: 22050 * 3 * 2 = 132300.
    const uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // Both helpers write the integer as it lies in memory, so the header comes out right only on a
    // little-endian host, the order WAV files use.
    const auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
    // the data chunk's head, then the samples.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    const std::vector<char> silence(dataBytes, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

class SdlMixerBackendTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        m_backend = SdlMixerBackend::open({}, error);
        ASSERT_TRUE(m_backend) << error;
        // A folder of its own: test processes run side by side, and an address is no unique name.
        std::string pattern = (std::filesystem::temp_directory_path() / "mixer-XXXXXX").string();
        // mkdtemp replaces the X's inside the buffer it is given, so pattern has to be a writable
        // string and not a literal.
        m_folder = mkdtemp(pattern.data());
        m_wav = (m_folder / "tick.wav").string();
        writeWav(m_wav);
    }
    void TearDown() override {
        // The backend goes before the folder, so it is closed by the time its sound files are
        // deleted.
        m_backend.reset();
        std::filesystem::remove_all(m_folder);
    }

    std::unique_ptr<SdlMixerBackend> m_backend;
    std::filesystem::path m_folder;
    std::string m_wav;
};

TEST_F(SdlMixerBackendTest, EffectsAreStoppedByIdAndUnknownIdsIgnored) {
    ASSERT_TRUE(m_backend->playEffect(7, m_wav, true, 1, 0, 1));
    ASSERT_TRUE(m_backend->playEffect(8, m_wav, false, 1, 0, 1));
    EXPECT_EQ(m_backend->playingEffects(), (std::vector<int>{7, 8}));
    m_backend->stopEffect(99);
    m_backend->stopEffect(7);
    EXPECT_EQ(m_backend->playingEffects(), (std::vector<int>{8}));
    // Stopping an id a second time must leave effect 8 alone.
    m_backend->stopEffect(7);
    m_backend->stopAllEffects();
    EXPECT_TRUE(m_backend->playingEffects().empty());
}

TEST_F(SdlMixerBackendTest, MissingFilesPlayNothing) {
    EXPECT_FALSE(m_backend->playEffect(1, (m_folder / "none.wav").string(), false, 1, 0, 1));
    EXPECT_FALSE(m_backend->playMusic((m_folder / "none.mp3").string(), true));
    EXPECT_TRUE(m_backend->playingEffects().empty());
}

// The decoder writes its complaints to the error stream at every attempt: the file is tried once.
TEST_F(SdlMixerBackendTest, AFileThatCannotBeDecodedIsTriedOnce) {
    const std::string broken = (m_folder / "broken.mp3").string();
    // The length 4 is needed because the literal holds a zero byte, where the string would
    // otherwise end. The stream is a temporary, so the file is written and closed before the next
    // line opens it.
    std::ofstream(broken, std::ios::binary) << std::string("\xff\xfb\x90\x00", 4) << std::string(3000, '\0');
    EXPECT_FALSE(m_backend->playEffect(1, broken, false, 1, 0, 1));
    EXPECT_FALSE(m_backend->playMusic(broken, true));
    ::testing::internal::CaptureStderr();
    // Both ways of playing have failed once by now, so any output from these repeats means the
    // file was decoded again. The good file afterwards shows that only the broken one is
    // remembered.
    EXPECT_FALSE(m_backend->playEffect(2, broken, false, 1, 0, 1));
    EXPECT_FALSE(m_backend->playMusic(broken, true));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(m_backend->playEffect(3, m_wav, false, 1, 0, 1));
}

// Only MP3 and WAV are decoded, as the name says and the first bytes confirm: other formats SDL_mixer
// knows (FLAC here, whose reader leaks on a broken header) never reach their readers. SDL_mixer left to
// close a file it cannot decode keeps it. The leak check at the test's end tells of both.
TEST_F(SdlMixerBackendTest, OnlyMp3AndWavFilesAreDecodedAndNothingIsLeftBehind) {
    const std::vector<std::string> files = {std::string("APE\xc4\0A\xfb\xfb", 8), "ID3",
                                            "fLaC" + std::string("\0\0\x01\0", 4) + std::string(200, '~'),
                                            "OggS" + std::string(60, '\0')};
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string broken = (m_folder / ("broken " + std::to_string(i) + ".mp3")).string();
        std::ofstream(broken, std::ios::binary) << files[i];
        EXPECT_FALSE(m_backend->playEffect(1, broken, false, 1, 0, 1)) << i;
        EXPECT_FALSE(m_backend->playMusic(broken, false)) << i;
    }
    const std::string named = (m_folder / "tick.mp3").string();
    std::filesystem::copy_file(m_wav, named);
    EXPECT_FALSE(m_backend->playEffect(1, named, false, 1, 0, 1)) << "a WAV file named like an MP3";
    EXPECT_TRUE(m_backend->playEffect(1, m_wav, false, 1, 0, 1));
    EXPECT_TRUE(m_backend->playMusic(m_wav, false));
}

TEST_F(SdlMixerBackendTest, MoreEffectsThanChannelsAllPlay) {
    // SDL_mixer starts with 8 channels, so forty effects at once need the backend to allocate
    // more.
    for (int id = 1; id <= 40; ++id)
        ASSERT_TRUE(m_backend->playEffect(id, m_wav, true, 1, 0, 1));
    EXPECT_EQ(m_backend->playingEffects().size(), 40u);
}

TEST_F(SdlMixerBackendTest, EffectsVolumeAppliesToPlayingAndLaterEffects) {
    ASSERT_TRUE(m_backend->playEffect(1, m_wav, true, 1, 0, 1));
    m_backend->setEffectsVolume(0.5f);
    ASSERT_TRUE(m_backend->playEffect(2, m_wav, true, 1, 0, 1));
    m_backend->pauseAllEffects();
    int playing = 0;
    // Passing -1 asks for the number of channels without changing it, just as it asks for the
    // volume below. A paused channel still counts as playing, so the loop finds both effects: one
    // started before the volume change, one after.
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
        if (!Mix_Playing(channel))
            continue;
        ++playing;
        EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
        EXPECT_EQ(Mix_Paused(channel), 1);
    }
    EXPECT_EQ(playing, 2);
    m_backend->resumeAllEffects();
    EXPECT_EQ(Mix_Paused(-1), 0);
}

}  // namespace
}  // namespace engine
