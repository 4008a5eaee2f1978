/*
 * Checks the bookkeeping of the backend that makes no sound: which effects count as playing or
 * paused, and which music is on. It accepts paths without needing a file there, so the names here
 * are made up.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SilentAudioBackendTest, LoopingEffectsPlayUntilStoppedAndOthersEndAtOnce) {
    SilentAudioBackend backend;
    EXPECT_TRUE(backend.playEffect(1, "loop.wav", true, 1, 0, 1));
    EXPECT_TRUE(backend.playEffect(2, "pop.wav", false, 1, 0, 1));
    EXPECT_TRUE(backend.playEffect(3, "loop.wav", true, 1, 0, 1));
    EXPECT_EQ(backend.playingEffects(), (std::set<int>{1, 3}));

    backend.stopEffect(3);
    // Effect 2 did not loop and has already ended, and 99 was never played; stopping either must
    // leave the others alone.
    backend.stopEffect(2);
    backend.stopEffect(99);
    EXPECT_EQ(backend.playingEffects(), std::set<int>{1});
    backend.stopAllEffects();
    EXPECT_TRUE(backend.playingEffects().empty());
}

TEST(SilentAudioBackendTest, PausingHoldsOnlyTheEffectsPlayingThen) {
    SilentAudioBackend backend;
    backend.playEffect(1, "loop.wav", true, 1, 0, 1);
    backend.pauseAllEffects();
    // Started after the pause, so it is not held. A paused effect still counts as playing, which
    // is why both ids are in the playing set.
    backend.playEffect(2, "loop.wav", true, 1, 0, 1);
    EXPECT_EQ(backend.pausedEffects(), std::set<int>{1});
    EXPECT_EQ(backend.playingEffects(), (std::set<int>{1, 2}));

    // Stopping must also take the effect out of the paused set, or a stale id would stay there.
    backend.stopEffect(1);
    EXPECT_TRUE(backend.pausedEffects().empty());
    backend.pauseAllEffects();
    backend.resumeAllEffects();
    EXPECT_TRUE(backend.pausedEffects().empty());
    EXPECT_EQ(backend.playingEffects(), std::set<int>{2});
}

TEST(SilentAudioBackendTest, RemembersTheMusicUntilItStops) {
    SilentAudioBackend backend;
    EXPECT_TRUE(backend.playMusic("/pack/Lullaby.ogg", true));
    EXPECT_EQ(backend.musicPath(), "/pack/Lullaby.ogg");
    EXPECT_TRUE(backend.musicLoops());
    backend.stopMusic();
    EXPECT_EQ(backend.musicPath(), "");
    EXPECT_FALSE(backend.musicLoops());
}

}  // namespace
}  // namespace engine
