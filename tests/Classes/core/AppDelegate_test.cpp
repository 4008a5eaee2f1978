#include "core/AppDelegate.h"

#include <gtest/gtest.h>

#include <fstream>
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
    EXPECT_FALSE(store().getBool("IsAppOpenFirsTime_Spine", true));
    EXPECT_TRUE(isIphone5);
    EXPECT_EQ(I5_Width, 44);
    EXPECT_NE(director().runningScene(), nullptr);
}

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
    isBackground_SoundOn = isEffect_SoundOn = true;
}

}  // namespace
