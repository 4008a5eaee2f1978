#include "engine/sdl/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>

namespace engine {

namespace {

// Channels added at once when every channel is busy.
constexpr int kExtraChannels = 16;

// Clamped before scaling to the mixer's range: 0.5 gives 64, and 1.7 gives 128 just as 1 does.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The formats a sound file may have, MP3 for the game's sounds and WAV; the name says which, and the first
// bytes must agree. SDL_mixer goes by the bytes alone, and its other readers (FLAC, Ogg, MOD, MIDI...) are
// no business of a file called "x.mp3".
std::optional<Mix_MusicType> formatOf(const std::string& path, SDL_RWops* source) {
    std::array<uint8_t, 12> start{};
    const size_t read = SDL_RWread(source, start.data(), 1, start.size());
    SDL_RWseek(source, 0, RW_SEEK_SET);
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool tagged = read >= 3 && std::memcmp(start.data(), "ID3", 3) == 0;
    const bool frame = read >= 2 && start[0] == 0xFF && (start[1] & 0xE0) == 0xE0;
    if (extension == ".mp3" && (tagged || frame))
        return MUS_MP3;
    if (extension == ".wav" && read == start.size() && std::memcmp(start.data(), "RIFF", 4) == 0 &&
        std::memcmp(start.data() + 8, "WAVE", 4) == 0)
        return MUS_WAV;
    return std::nullopt;
}

// The file at path, opened to be read, and its format; null when it cannot be opened or is of no format
// it may have. Opened and closed here: SDL_mixer left to close a file it could not decode keeps it.
SDL_RWops* openSound(const std::string& path, Mix_MusicType& format) {
    SDL_RWops* source = SDL_RWFromFile(path.c_str(), "rb");
    if (!source)
        return nullptr;
    if (const std::optional<Mix_MusicType> found = formatOf(path, source)) {
        format = *found;
        return source;
    }
    SDL_RWclose(source);
    return nullptr;
}

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::open(SdlMixerOptions options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(options.frequency, MIX_DEFAULT_FORMAT, 2, options.chunkSize) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The vectors are sized by the channel count the mixer reports back, not by the count asked
    // for.
    return std::unique_ptr<SdlMixerBackend>(
        new SdlMixerBackend(Mix_AllocateChannels(options.effectChannels)));
}

SdlMixerBackend::SdlMixerBackend(int channels)
    : m_idOfChannel(static_cast<size_t>(channels), 0), m_gainOfChannel(static_cast<size_t>(channels), 1) {}

SdlMixerBackend::~SdlMixerBackend() {
    Mix_HaltChannel(-1);
    stopMusic();
    for (auto& [path, chunk] : m_chunks)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerBackend::playMusic(const std::string& path, bool loop) {
    if (m_undecodable.contains(path))
        return false;
    // Kept open as long as the music plays from it.
    Mix_MusicType format = MUS_NONE;
    SDL_RWops* source = openSound(path, format);
    Mix_Music* music = source ? Mix_LoadMUSType_RW(source, format, 0) : nullptr;
    if (!music) {
        if (source)
            SDL_RWclose(source);
        m_undecodable.insert(path);
        return false;
    }
    stopMusic();
    m_music = music;
    m_musicSource = source;
    return Mix_PlayMusic(m_music, loop ? -1 : 0) == 0;
}

void SdlMixerBackend::stopMusic() {
    Mix_HaltMusic();
    if (m_music)
        Mix_FreeMusic(m_music);
    if (m_musicSource)
        SDL_RWclose(m_musicSource);
    m_music = nullptr;
    m_musicSource = nullptr;
}

void SdlMixerBackend::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

// False means that the sound cannot be loaded; one that finds no channel still returns true.
bool SdlMixerBackend::playEffect(int id, const std::string& path, bool loop, float /*pitch*/, float pan,
                                 float gain) {
    Mix_Chunk* sound = chunk(path);
    if (!sound)
        return false;
    const int channel = freeChannel();
    if (channel < 0)
        return true;  // the sound is fine; there is just no room to play it now
    // The gain is stored first because applyVolume reads it from the vector, and both settings are
    // made before the channel starts to sound.
    m_gainOfChannel[static_cast<size_t>(channel)] = gain;
    applyVolume(channel);
    applyPan(channel, pan);
    if (Mix_PlayChannel(channel, sound, loop ? -1 : 0) < 0)
        return true;
    m_idOfChannel[static_cast<size_t>(channel)] = id;
    return true;
}

void SdlMixerBackend::stopEffect(int id) {
    forgetFinishedChannels();
    const auto found = std::find(m_idOfChannel.begin(), m_idOfChannel.end(), id);
    // Unused channels hold 0, so a search for id 0 would find one of them; the check on the id
    // keeps that from counting as a match.
    if (id <= 0 || found == m_idOfChannel.end())
        return;
    Mix_HaltChannel(static_cast<int>(found - m_idOfChannel.begin()));
    *found = 0;
}

void SdlMixerBackend::stopAllEffects() {
    Mix_HaltChannel(-1);
    std::fill(m_idOfChannel.begin(), m_idOfChannel.end(), 0);
}

void SdlMixerBackend::pauseAllEffects() {
    Mix_Pause(-1);
}

void SdlMixerBackend::resumeAllEffects() {
    Mix_Resume(-1);
}

void SdlMixerBackend::setEffectsVolume(float volume) {
    m_effectsVolume = volume;
    for (size_t channel = 0; channel < m_idOfChannel.size(); ++channel)
        applyVolume(static_cast<int>(channel));
}

std::vector<int> SdlMixerBackend::playingEffects() {
    forgetFinishedChannels();
    std::vector<int> ids;
    for (int id : m_idOfChannel)
        if (id != 0)
            ids.push_back(id);
    return ids;
}

Mix_Chunk* SdlMixerBackend::chunk(const std::string& path) {
    if (const auto found = m_chunks.find(path); found != m_chunks.end())
        return found->second;
    if (m_undecodable.contains(path))
        return nullptr;
    Mix_MusicType format = MUS_NONE;
    SDL_RWops* source = openSound(path, format);
    Mix_Chunk* loaded = source ? Mix_LoadWAV_RW(source, 0) : nullptr;
    if (source)
        SDL_RWclose(source);
    if (loaded)
        m_chunks.emplace(path, loaded);
    else
        m_undecodable.insert(path);
    return loaded;
}

// Returns an idle channel, adding more when all are busy: with 32 in use it asks for 48. Both
// vectors follow the count the mixer grants, and the result is negative if there is still no room.
int SdlMixerBackend::freeChannel() {
    forgetFinishedChannels();
    if (const int channel = Mix_GroupAvailable(-1); channel >= 0)
        return channel;
    const int count = Mix_AllocateChannels(static_cast<int>(m_idOfChannel.size()) + kExtraChannels);
    m_idOfChannel.resize(static_cast<size_t>(count), 0);
    m_gainOfChannel.resize(static_cast<size_t>(count), 1);
    return Mix_GroupAvailable(-1);
}

// Asked when needed rather than told by Mix_ChannelFinished, whose callback runs on the audio thread.
void SdlMixerBackend::forgetFinishedChannels() {
    // Mix_Playing is also true for a paused channel, so pausing the effects does not lose their
    // ids.
    for (size_t channel = 0; channel < m_idOfChannel.size(); ++channel)
        if (m_idOfChannel[channel] != 0 && !Mix_Playing(static_cast<int>(channel)))
            m_idOfChannel[channel] = 0;
}

void SdlMixerBackend::applyPan(int channel, float pan) {
    const float clamped = std::clamp(pan, -1.0f, 1.0f);
    // Panning only turns down the far side: 0 gives 255 and 255, 0.5 gives 127 left and 255 right,
    // -1 gives 255 left and 0 right.
    Mix_SetPanning(channel, static_cast<Uint8>(255 * std::min(1.0f, 1 - clamped)),
                   static_cast<Uint8>(255 * std::min(1.0f, 1 + clamped)));
}

void SdlMixerBackend::applyVolume(int channel) {
    // The two factors multiply: an effects volume of 0.5 and a gain of 0.5 give 0.25, which is 32
    // for the mixer.
    Mix_Volume(channel, mixerVolume(m_effectsVolume * m_gainOfChannel[static_cast<size_t>(channel)]));
}

}  // namespace engine
