#include "core/AppDelegate.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Classes/SavedGlobals.h"
#include "core/Globals.h"
#include "engine/audio/Audio.h"
#include "engine/core/TestEngine.h"
#include "engine/services/SettingsStore.h"

namespace {

using engine::testing::TestEngine;

class AppDelegateTest : public TestEngine {
protected:
    engine::SettingsStore& store() { return m_engine.store(); }
    AppDelegate& launch() {
        AppDelegate& app = AppDelegate::initialise();
        // Without this, the store writes a test makes as preparation would be counted by
        // keysWritten().
        m_events.clear();
        EXPECT_TRUE(app.applicationDidFinishLaunching());
        return app;
    }
    // The store keys written, in order.
    std::vector<std::string> keysWritten() const {
        std::vector<std::string> keys;
        for (const engine::Event& event : eventsOfKind("store"))
            keys.push_back(std::get<std::string>(*event.field("key")));
        return keys;
    }

private:
    SavedGlobals m_savedGlobals;  // a launch sets the wide-screen layout, the language and the text table
};

TEST_F(AppDelegateTest, FirstLaunchClearsNothingAndSeedsTheCacheCounters) {
    launch();
    EXPECT_EQ(keysWritten(),
              (std::vector<std::string>{"SpineIndex", "IsAppOpenFirsTime_Spine", "SpineResetData"}));
    EXPECT_EQ(store().getInteger("SpineIndex"), 1);
    EXPECT_EQ(store().getInteger("SpineResetData"), 1000);
    // The default passed is true, so false can only come from a stored value.
    EXPECT_FALSE(store().getBool("IsAppOpenFirsTime_Spine", true));
    EXPECT_TRUE(isIphone5);
    EXPECT_EQ(I5_Width, 44);
    EXPECT_NE(director().runningScene(), nullptr);
}

// With SpineResetData at 1003 the records sit under 1000, 1001 and 1002, but the clearing also
// visits 1003. No atlas is stored there, so the fourth key written is the bare prefix.
TEST_F(AppDelegateTest, NextLaunchClearsTheFlagsOfEveryRecordThenOneMore) {
    const std::vector<std::string> atlases = {"Girl.atlas", "Character_1.atlas", "character_3.atlas"};
    for (size_t i = 0; i < atlases.size(); ++i) {
        store().setString(std::to_string(1000 + i), atlases[i]);
        store().setBool("SpineDataFlag_" + atlases[i], true);
    }
    store().setInteger("SpineResetData", 1003);
    launch();
    EXPECT_EQ(keysWritten(),
              (std::vector<std::string>{"SpineDataFlag_Girl.atlas", "SpineDataFlag_Character_1.atlas",
                                        "SpineDataFlag_character_3.atlas", "SpineDataFlag_", "SpineIndex",
                                        "IsAppOpenFirsTime_Spine", "SpineResetData"}));
    for (const std::string& atlas : atlases)
        EXPECT_FALSE(store().getBool("SpineDataFlag_" + atlas, true));
    EXPECT_EQ(store().getInteger("SpineResetData"), 1000);
}

// A counter no run of the loader can leave (past the records held, below the first, of another type) comes
// from a damaged store: the launch clears every cached flag, keeps every other key, and goes on at once.
TEST_F(AppDelegateTest, AnImpossibleRecordCounterResetsTheCacheAndKeepsTheOtherKeys) {
    struct Case {
        const char* name;
        std::function<void(engine::SettingsStore&)> setCounter;
    };
    const std::vector<Case> cases = {
        {"the largest integer", [](engine::SettingsStore& s) { s.setInteger("SpineResetData", INT_MAX); }},
        {"two million", [](engine::SettingsStore& s) { s.setInteger("SpineResetData", 2000000); }},
        {"past the records held", [](engine::SettingsStore& s) { s.setInteger("SpineResetData", 1003); }},
        {"below the first record", [](engine::SettingsStore& s) { s.setInteger("SpineResetData", 999); }},
        {"negative", [](engine::SettingsStore& s) { s.setInteger("SpineResetData", -7); }},
        {"a string", [](engine::SettingsStore& s) { s.setString("SpineResetData", "1001"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().setString("1000", "Girl.atlas");
        store().setString("01001", "Boy.atlas");  // no record number as the loader writes them
        store().setBool("SpineDataFlag_Girl.atlas", true);
        store().setBool("SpineDataFlag_Boy.atlas", true);
        store().setInteger("SpineDataIndexNumber_Girl.atlas", 1);
        store().setBool("IsLocalAppLanguage", true);
        store().setInteger("MyMultiLanguageID", 13);
        store().setBool("isObbLoaded", true);
        c.setCounter(store());
        launch();
        EXPECT_FALSE(store().getBool("SpineDataFlag_Girl.atlas", true));
        EXPECT_FALSE(store().getBool("SpineDataFlag_Boy.atlas", true));
        EXPECT_EQ(store().getInteger("SpineResetData"), 1000);
        EXPECT_EQ(store().getInteger("SpineIndex"), 1);
        EXPECT_EQ(store().getString("1000"), "Girl.atlas");
        EXPECT_EQ(store().getInteger("SpineDataIndexNumber_Girl.atlas"), 1);
        EXPECT_TRUE(store().getBool("IsLocalAppLanguage"));
        EXPECT_EQ(store().getInteger("MyMultiLanguageID"), 13);
        EXPECT_TRUE(store().getBool("isObbLoaded"));
        size_t said = 0;
        for (const engine::Event& line : eventsOfKind("log"))
            said += std::get<std::string>(*line.field("text")).find("cache's records are damaged") !=
                    std::string::npos;
        EXPECT_EQ(said, 1u);
    }
}

// The stored choice 5 reaches LanguageID, yet the host is sent 13, the number of "en". Once
// IsLocalAppLanguage is off, the stored 5 no longer counts.
TEST_F(AppDelegateTest, LaunchTellsTheHostEnglishWhateverTheLanguageChoice) {
    store().setBool("IsLocalAppLanguage", true);
    store().setInteger("MyMultiLanguageID", 5);
    launch();
    EXPECT_EQ(LanguageID, 5);
    const std::vector<engine::Event> calls = eventsOfKind("host");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(std::get<std::string>(*calls[0].field("call")), "call_multilang");
    EXPECT_EQ(std::get<std::string>(*calls[0].field("arg")), "13");

    store().setBool("IsLocalAppLanguage", false);
    launch();
    EXPECT_EQ(LanguageID, 13);
}

TEST_F(AppDelegateTest, BackgroundSilencesAndForegroundRestoresOnlyTheSwitchesThatAreOn) {
    struct Case {
        bool music, effects;
        double musicVolume, effectsVolume;
    };
    for (const Case& c : std::vector<Case>{{false, true, 0, 1}, {true, false, 1, 0}, {true, true, 1, 1}}) {
        AppDelegate& app = launch();
        isBackground_SoundOn = c.music;
        isEffect_SoundOn = c.effects;
        app.applicationDidEnterBackground();
        EXPECT_TRUE(director().isPaused());
        EXPECT_EQ(m_engine.audio().musicVolume(), 0);
        EXPECT_EQ(m_engine.audio().effectsVolume(), 0);
        app.applicationWillEnterForeground();
        EXPECT_FALSE(director().isPaused());
        EXPECT_EQ(m_engine.audio().musicVolume(), c.musicVolume);
        EXPECT_EQ(m_engine.audio().effectsVolume(), c.effectsVolume);
    }
    // Both switches are globals that outlive this test, so they are set back on whatever the last
    // case used.
    isBackground_SoundOn = isEffect_SoundOn = true;
}

}  // namespace
