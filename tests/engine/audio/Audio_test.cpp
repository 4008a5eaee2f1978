/*
 * Drives the audio facade over a silent backend and checks both sides of each call: what reaches
 * the backend and which events reach the hub. File names are looked up in a temporary folder
 * first; a name that is not found, or a file the backend refuses, is reported once per file, after
 * the event of the call itself. Effect ids are handed out whether or not anything sounds. Volumes
 * are held between 0 and 1 before they are stored and passed on.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/services/FileLookup.h"
#include "engine/services/ServiceTest.h"

namespace engine {
namespace {

// A backend that opens files but cannot decode any.
class RefusingBackend : public SilentAudioBackend {
public:
    // Returning false is how a backend tells the facade that a file it was given cannot be played.
    bool playMusic(const std::string&, bool) override { return false; }
    bool playEffect(int, const std::string&, bool, float, float, float) override { return false; }
};

// The facade on a silent backend the test can look into, over a pack holding "pop.wav" and "Lullaby.ogg".
class AudioTest : public testing::ServiceTest {
protected:
    explicit AudioTest(std::unique_ptr<SilentAudioBackend> backend = std::make_unique<SilentAudioBackend>())
        : m_files(m_folder.string(), m_folder.string()),
          m_backend(backend.get()),
          m_audio(std::move(backend), m_files, m_hub, m_log) {
        // The contents are not real sound; the tests just need files that the lookup can find.
        writeFile("pop.wav", "pcm");
        writeFile("Lullaby.ogg", "ogg");
    }

    // The order of these members matters, as they are initialised in the order of declaration. The
    // plain pointer must be taken before the backend is moved into m_audio; with m_audio declared
    // first, it would be null.
    FileLookup m_files;
    SilentAudioBackend* m_backend;  // owned by m_audio
    Audio m_audio;
};

class RefusingAudioTest : public AudioTest {
protected:
    RefusingAudioTest() : AudioTest(std::make_unique<RefusingBackend>()) {}
};

TEST_F(AudioTest, EveryPlayGivesAFreshPositiveIdMissingFilesToo) {
    // The files are played looping because the silent backend drops other effects at once. Ids 1
    // and 3 therefore stay in its set, while 2 and 4 belong to the absent file and never get
    // there.
    std::vector<int> ids;
    for (const char* file : {"pop.wav", "absent.wav", "pop.wav", "absent.wav"})
        ids.push_back(m_audio.playEffect(file, true));
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(m_backend->playingEffects(), (std::set<int>{1, 3})) << "a missing file plays nothing";
}

TEST_F(AudioTest, EachCallEmitsItsEventInOrder) {
    m_audio.playBackgroundMusic("Lullaby.ogg", true);
    m_audio.setBackgroundMusicVolume(0.5f);
    const int id = m_audio.playEffect("pop.wav", false, 1.2f, -0.5f, 0.8f);
    m_audio.stopEffect(id);
    m_audio.pauseAllEffects();
    m_audio.resumeAllEffects();
    m_audio.stopAllEffects();
    m_audio.setEffectsVolume(0.25f);

    using Fields = std::vector<std::pair<std::string, EventValue>>;
    // The event for a played effect carries file, id and loop, but not the pitch, pan and gain
    // passed above. The volumes 0.5 and 0.25 are exact in both float and double, so they compare
    // equal after widening; a value such as 0.3f would not equal 0.3.
    const std::vector<std::pair<std::string, Fields>> expected = {
        {"music", {{"file", std::string("Lullaby.ogg")}, {"loop", true}}},
        {"music_volume", {{"value", 0.5}}},
        {"effect",
         {{"action", std::string("play")}, {"file", std::string("pop.wav")}, {"id", 1LL}, {"loop", false}}},
        {"effect", {{"action", std::string("stop")}, {"id", 1LL}}},
        {"effects", {{"action", std::string("pause_all")}}},
        {"effects", {{"action", std::string("resume_all")}}},
        {"effects", {{"action", std::string("stop_all")}}},
        {"effects_volume", {{"value", 0.25}}},
    };
    // The counts are asserted, not just expected, because the loops below index both lists with
    // the same number.
    ASSERT_EQ(m_seen.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(m_seen[i].kind, expected[i].first) << "event " << i;
        ASSERT_EQ(m_seen[i].fields.size(), expected[i].second.size()) << "event " << i;
        for (size_t f = 0; f < expected[i].second.size(); ++f) {
            EXPECT_EQ(m_seen[i].fields[f].name, expected[i].second[f].first) << "event " << i;
            EXPECT_EQ(m_seen[i].fields[f].value, expected[i].second[f].second) << "event " << i;
        }
    }
}

TEST_F(AudioTest, MissingSoundsAreReportedOncePerFileAfterTheirCall) {
    m_audio.playBackgroundMusic("Lullaby.ogg");
    m_audio.playBackgroundMusic("absent.ogg");
    EXPECT_EQ(m_backend->musicPath(), "") << "the old music stops; the missing one plays nothing";
    // The facade keeps the name that was asked for, even though the backend has no music now.
    EXPECT_EQ(m_audio.musicFile(), "absent.ogg");
    m_audio.playEffect("absent.wav");
    m_audio.playEffect("absent.wav");
    m_audio.playBackgroundMusic("absent.ogg");

    EXPECT_EQ(missingFiles("sound"), (std::vector<std::string>{"absent.ogg", "absent.wav"}));
    EXPECT_EQ(eventsOfKind("log").size(), 2u);
    std::vector<std::string> kinds;
    for (const Event& event : m_seen)
        kinds.push_back(event.kind);
    // Each first failure gives three events: the call's own, then "log", then "missing". The
    // second "absent.wav" and the last "absent.ogg" add just their own event, because those names
    // have been reported already.
    EXPECT_EQ(kinds, (std::vector<std::string>{"music", "music", "log", "missing", "effect", "log", "missing",
                                               "effect", "music"}));
}

TEST_F(RefusingAudioTest, FilesTheBackendCannotPlayAreReportedLikeMissingOnes) {
    m_audio.playBackgroundMusic("Lullaby.ogg");
    // The caller still gets a usable id when the backend refuses the file, just as for a missing
    // one.
    EXPECT_GT(m_audio.playEffect("pop.wav"), 0);
    EXPECT_EQ(missingFiles("sound"), (std::vector<std::string>{"Lullaby.ogg", "pop.wav"}));
}

TEST_F(AudioTest, MusicPlaysResolvedFilesAndVolumesReachTheBackendClamped) {
    m_audio.playBackgroundMusic("Lullaby.ogg", false);
    // The backend receives the full path from the lookup, while musicFile() gives back the name as
    // the caller wrote it.
    EXPECT_EQ(m_backend->musicPath(), m_files.fullPath("Lullaby.ogg"));
    EXPECT_FALSE(m_backend->musicLoops());
    EXPECT_EQ(m_audio.musicFile(), "Lullaby.ogg");

    struct Case {
        float asked, kept;
    };
    // Values outside the range go to the nearer end: 1.5 is kept as 1 and -0.2 as 0. The ends
    // themselves pass unchanged.
    for (const Case& c :
         std::vector<Case>{{0.3f, 0.3f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}}) {
        m_audio.setBackgroundMusicVolume(c.asked);
        m_audio.setEffectsVolume(c.asked);
        EXPECT_EQ(m_audio.musicVolume(), c.kept);
        EXPECT_EQ(m_audio.effectsVolume(), c.kept);
        EXPECT_EQ(m_backend->musicVolume(), c.kept);
        EXPECT_EQ(m_backend->effectsVolume(), c.kept);
    }
}

TEST_F(AudioTest, ANullBackendIsTheSilentOne) {
    Audio audio(nullptr, m_files, m_hub, m_log);
    EXPECT_NE(dynamic_cast<SilentAudioBackend*>(&audio.backend()), nullptr);
    EXPECT_EQ(audio.musicVolume(), 1.0f);
    EXPECT_EQ(audio.effectsVolume(), 1.0f);
    // Ids are counted per facade, so a new one begins at 1 again.
    EXPECT_EQ(audio.playEffect("pop.wav"), 1);
}

}  // namespace
}  // namespace engine
