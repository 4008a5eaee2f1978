#include "runner/ScriptPlayer.h"

#include <gtest/gtest.h>

#include "RecordingTarget.h"
#include "TempFolder.h"
#include "runner/ScriptRecorder.h"

namespace runner {
namespace {

using Calls = std::vector<std::string>;

Calls play(const std::string& text, int* frames = nullptr) {
    const Script script = Script::parse(text);
    EXPECT_TRUE(script.ok()) << script.error;
    testing::RecordingTarget target;
    ScriptPlayer(target).play(script);
    if (frames)
        *frames = target.frames();
    return target.calls();
}

TEST(ScriptPlayer, EachInputCommandRunsTheFrameThatDeliversIt) {
    int frames = 0;
    // The wait takes 30 frames, the tap two (down, then up) and the other four inputs one, so 30 +
    // 2 + 4 makes 36.
    EXPECT_EQ(play("wait 0.5\ntap 10 20\nkey back\ndown 1 2\nmove 3 4\nup 5 6\n", &frames),
              (Calls{"30 down 10 20", "31 up 10 20", "32 back", "33 down 1 2", "34 move 3 4", "35 up 5 6"}));
    EXPECT_EQ(frames, 36);
}

TEST(ScriptPlayer, DragMovesEveryFrameAndEndsOnItsSecondPoint) {
    // 0.05 s is 3 frames, so the moves go a third of the way at a time and the release takes a
    // frame of its own. With 0 s there is no move, and the up alone carries the end point.
    EXPECT_EQ(play("drag 0 0 30 60 0.05\n"),
              (Calls{"0 down 0 0", "1 move 10 20", "2 move 20 40", "3 move 30 60", "4 up 30 60"}));
    EXPECT_EQ(play("drag 5 5 9 9 0\n"), (Calls{"0 down 5 5", "1 up 9 9"}));
}

TEST(ScriptPlayer, LifecycleShotsAndDumpsTakeNoFrame) {
    int frames = 0;
    EXPECT_EQ(play("background\nwait 0.1\nforeground\nshot a\ndump\n", &frames),
              (Calls{"0 background", "6 foreground", "6 shot a", "6 dump"}));
    EXPECT_EQ(frames, 6);
}

TEST(ScriptPlayer, WaitsRoundToWholeFrames) {
    EXPECT_EQ(ScriptPlayer::framesIn(1.0f), 60);
    EXPECT_EQ(ScriptPlayer::framesIn(0.2f), 12);
    // 0.0166 * 60 is 0.996, which truncation would turn into 0.
    EXPECT_EQ(ScriptPlayer::framesIn(0.0166f), 1);
    EXPECT_EQ(ScriptPlayer::framesIn(0.005f), 0);
}

// What a person did in the window comes back, headless, in the same frames; a second finger reaches
// the game but not the script, which speaks of one.
TEST(ScriptRecorder, RecordingReplaysTheSameInputInTheSameFrames) {
    testing::TempFolder folder;
    testing::RecordingTarget live;
    std::string error;
    {
        auto recorder = ScriptRecorder::open(folder.path("rec.script"), live, error);
        ASSERT_TRUE(recorder) << error;
        const auto frames = [&](int n) {
            for (int i = 0; i < n; ++i)
                recorder->stepFrame();
        };
        frames(10);
        recorder->touch(engine::TouchPhase::Began, {100, 200}, 0);
        frames(3);
        recorder->touch(engine::TouchPhase::Moved, {150, 250.5f}, 0);
        recorder->touch(engine::TouchPhase::Began, {900, 700}, 1);
        recorder->touch(engine::TouchPhase::Moved, {200, 300}, 0);
        recorder->touch(engine::TouchPhase::Ended, {900, 700}, 1);
        frames(2);
        recorder->touch(engine::TouchPhase::Ended, {200, 300}, 0);
        frames(1);
        recorder->backKey();
        recorder->enterBackground();
        frames(30);
        recorder->enterForeground();
        frames(4);
    }
    EXPECT_EQ(live.calls()[2], "13 down 900 700 #1");
    const Calls replayed = play(testing::TempFolder::read(folder.path("rec.script")));
    EXPECT_EQ(replayed, (Calls{"10 down 100 200", "13 move 200 300", "15 up 200 300", "16 back",
                               "17 background", "46 foreground"}));
}

}  // namespace
}  // namespace runner
