#include "menus/Story_Screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/levels/card/CardLevelTest.h"
#include "core/Globals.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "kit/HintAnimation.h"
#include "skeleton/SkeletonNode.h"

namespace {

using card_testing::frames;
using card_testing::PlayedEffect;

using Files = std::vector<std::string>;

const engine::Vec2 kNextButton{928 + 44, 89 + 70};
constexpr const char* kVoiceOver = "I WISH TO INVITE ALL THE PALACE PETS FOR PJ PARTY.mp3";

class Story_ScreenTest : public card_testing::LocalizedLevelTest<Story_Screen> {};

TEST_F(Story_ScreenTest, TheGirlSpeaksThenTheBubblePopsUpWithTheWrappedStory) {
    startLevel({0});
    ASSERT_NE(storyHInt, nullptr);
    EXPECT_EQ(storyHInt->parent(), m_view);
    EXPECT_EQ(storyHInt->localZOrder(), 100);
    EXPECT_FALSE(m_view->speechBubble()->isVisible());
    stepToFrame(frames(1.0) + 1);
    EXPECT_EQ(effectsFrom(0), (std::vector<PlayedEffect>{{frames(0.7), kVoiceOver}}));
    EXPECT_TRUE(m_view->speechBubble()->isVisible());
    EXPECT_TRUE(m_view->storyLabel()->isVisible());
    EXPECT_LT(m_view->storyLabel()->scaleX(), 0.5f) << "still popping";
    stepToFrame(frames(1.3));
    EXPECT_FLOAT_EQ(m_view->speechBubble()->scaleX(), 1.0f);
    EXPECT_FLOAT_EQ(m_view->storyLabel()->scaleY(), 1.0f);

    const engine::Label& story = *m_view->storyLabel();
    EXPECT_EQ(story.string(), englishOf("Storyy"));
    EXPECT_EQ(story.fontName(), "Cars");
    EXPECT_FLOAT_EQ(story.fontSize(), 25);
    EXPECT_FLOAT_EQ(story.dimensions().width, 200);
    EXPECT_GT(story.lines().size(), 3u) << "wrapped at 200 points";
    for (const engine::Label::Line& line : story.lines())
        EXPECT_LE(line.width, 200) << line.text;
}

TEST_F(Story_ScreenTest, NextAnswersFromTwoSecondsOnceAndOpensTheCardAFifthOfASecondLater) {
    startLevel({0});
    stepToFrame(frames(1.9));
    tap(kNextButton);
    EXPECT_FALSE(m_view->isReady());
    EXPECT_EQ(effectFilesFrom(frames(1.0)), Files{}) << "too early: ignored";

    stepToFrame(frames(2.0) + 1);
    EXPECT_TRUE(m_view->isReady());
    EXPECT_GT(m_view->nextButton()->numberOfRunningActions(), 0u) << "pulsing";
    m_events.clear();
    const uint64_t tapped = frame() + 1;
    tap(kNextButton);
    tap(kNextButton);
    EXPECT_EQ(soundCalls(),
              (std::vector<std::string>{"effects:stop_all", "play:Other button.mp3", "play:play button.mp3"}))
        << "the second tap is ignored";
    EXPECT_FALSE(m_view->isKeyboardEnabled());
    stepToFrame(tapped + frames(0.2) - 1);
    EXPECT_TRUE(replacements().empty());
    stepFrames(1);
    EXPECT_EQ(replacements(), std::vector<std::string>{"Card_View"});
    EXPECT_DOUBLE_EQ(lastFade(), 1.0);
}

TEST_F(Story_ScreenTest, TheBackKeyDuringTheVoiceOverStopsItAndGoesToTheLevelSelection) {
    startLevel({0});
    stepToFrame(frames(1.5));
    ASSERT_FALSE(m_view->isKeyboardEnabled()) << "the key switch comes on at 3 s; the listener hears before";
    expectBackKeyLeavesForTheLevelSelection();
}

TEST_F(Story_ScreenTest, KeysSwitchOnAtThreeSeconds) {
    startLevel({0});
    stepToFrame(frames(3.0) - 1);
    EXPECT_FALSE(m_view->isKeyboardEnabled());
    stepFrames(1);
    EXPECT_TRUE(m_view->isKeyboardEnabled());
}

// One random number a second, AND 3: Happy, idle, idle_Eb, Up; each lasts at most the second.
TEST_F(Story_ScreenTest, TheGirlQueuesARandomExpressionEverySecond) {
    startLevel({4, 1, 6, 7});
    // The skeleton steps before the timers: a queued expression starts in the frame after its draw.
    stepFrames(1);
    for (const char* expression : {"Happy", "idle", "idle_Eb", "Up"}) {
        stepFrames(frames(1.0));
        EXPECT_EQ(m_view->girl()->currentAnimationNames().at(1), expression) << frame();
    }
}

TEST_F(Story_ScreenTest, TheHintGlobalIsClearedWhenTheScreenGoes) {
    startLevel({0});
    ASSERT_NE(storyHInt, nullptr);
    director().replaceScene(engine::Scene::create());
    stepFrames(2);
    EXPECT_EQ(storyHInt, nullptr);
}

}  // namespace
