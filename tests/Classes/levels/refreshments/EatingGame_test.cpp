/*
 * Plays the refreshments level through all 25 servings by reading which character asks for what
 * and dragging that food to its mouth. The shared fixture checks the sounds, bursts and animations
 * of each serving twice: right after it is made, and again once 5 s have passed. The tests then
 * look at the servings as a whole, once under mixed draws and once under a constant one, and at
 * the closing line, which may be heard only once. The timing forms a chain: a request opens 3 s
 * after the serving before it, so one late serving shifts all that follow.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "EatingLevelTest.h"
#include "core/Globals.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "kit/ParticleSetup.h"
#include "menus/SettingPanel.h"

namespace {

using refreshments_testing::EatingLevelTest;
using refreshments_testing::frames;
using refreshments_testing::kFirstRequestFrame;
using refreshments_testing::PlayedEffect;

// A set, since the tests accept whichever of these lines the draw picks.
const std::set<std::string> kAppreciationLines{
    "YUMMY .mp3",    "YOU LOVE THIS 1 .mp3", "TASTY .mp3",
    "SO GOD .mp3",   "HAVE IT .mp3",         "THAT'S FOR YOU .mp3",
    "ENJOY IT .mp3", "DELICIOUS .mp3",       "AW THAT'S YOUR FAVORITE .mp3"};
constexpr const char* kClosingLine = "HOPE YOU LOVE ALL THE REFRESHMENTS.mp3";

// The servings after which the girl cheers, as (kind, character).
const std::set<std::pair<int, int>> kCheers{{1, 1}, {1, 4}, {2, 2}, {2, 3}, {3, 1},
                                            {3, 3}, {4, 2}, {4, 4}, {5, 1}, {5, 2}};

// The playing and the checking are interleaved here, because the animations and bursts can only be
// read while the game stands at the right frame.
class EatingGameTest : public EatingLevelTest {
protected:
    // Each request is served 2 s after it opens, so the sounds of one serving end before the next.
    struct Serving {
        int character;
        int kind;
        // The frame of the move that served the food, not the one in which the finger was lifted;
        // the reaction times count from here.
        uint64_t frame;
    };
    // Gives the servings in the order they were made. When no request opens it records a failure
    // and returns early with a shorter list, so callers assert the size before they rely on the
    // entries.
    std::vector<Serving> playToCompletion(std::vector<uint32_t> randomValues) {
        startLevel(std::move(randomValues));
        std::vector<Serving> servings;
        uint64_t requestFrame = kFirstRequestFrame;
        for (int count = 1; count <= FoodRequests::kLevelServings; ++count) {
            // Standing one frame early proves that the request opens exactly on time: the first at
            // frame 240, with nobody asking at 239.
            stepToFrame(requestFrame - 1);
            EXPECT_EQ(askingCharacter(), 0) << "serving " << count;
            stepFrames(1);
            const int character = askingCharacter();
            if (character == 0) {
                ADD_FAILURE() << "no request for serving " << count;
                return servings;
            }
            // Read before the serving, because serving the food clears the wanted kind.
            const int kind = requests().wantedKind(character);
            EXPECT_FALSE(requests().hasEaten(character, kind));
            stepToFrame(requestFrame + frames(2.0));
            // The request opened 3 s after the previous serving and 2 s have passed since, so
            // exactly the 5 s that expectLaterReactions looks back over are complete.
            if (!servings.empty())
                expectLaterReactions(servings.back());
            const uint64_t served = serveRequest(character);
            EXPECT_NE(served, 0u) << "serving " << count;
            servings.push_back({character, kind, served});
            expectFirstReactions(servings.back());
            requestFrame = served + frames(3.0);
        }
        // The last serving has no next request to wait for, so its 5 s are stepped through here.
        stepToFrame(servings.back().frame + frames(5.0));
        expectLaterReactions(servings.back());
        return servings;
    }
    // In the frame of the serving, and up to the girl's clapping.
    void expectFirstReactions(const Serving& serving) {
        SCOPED_TRACE(testing::Message() << "kind " << serving.kind << " to character " << serving.character);
        const bool candyToPet3 = serving.kind == FoodKind::kCandy && serving.character == 3;
        // A cake for pet 3 is the one serving without a burst.
        EXPECT_EQ(eatingBursts(), serving.kind == FoodKind::kCake && serving.character == 3 ? 0u : 1u);
        EXPECT_EQ(countOf("eating.mp3", serving.frame, serving.frame), candyToPet3 ? 2u : 1u);
        if (serving.character != EatingCharacter::kGirl)
            return;
        EXPECT_EQ(animationOf(EatingCharacter::kGirl), "Eating");
        stepToFrame(serving.frame + frames(2.0) - 1);
        EXPECT_NE(animationOf(EatingCharacter::kGirl), "Clapping_Step_1");
        stepFrames(1);
        EXPECT_EQ(animationOf(EatingCharacter::kGirl), "Clapping_Step_1");
    }
    // What the serving has set off by the time the next one is made, 5 s later.
    void expectLaterReactions(const Serving& serving) {
        SCOPED_TRACE(testing::Message() << "kind " << serving.kind << " to character " << serving.character);
        const uint64_t start = serving.frame;
        // The end is inclusive, so 300 frames from the serving end at start + 299, and the next
        // serving's sounds cannot be counted in.
        const uint64_t end = start + frames(5.0) - 1;
        const bool candyToPet3 = serving.kind == FoodKind::kCandy && serving.character == 3;
        EXPECT_EQ(countOf("eating.mp3", start, end), candyToPet3 ? 4u : 2u);
        // The set's count is 0 or 1, so a serving that cheers the girl expects four sounds and any
        // other none.
        EXPECT_EQ(countOf("girl happy.mp3", start, end),
                  kCheers.count({serving.kind, serving.character}) * 4);
        EXPECT_EQ(countOf("clap.mp3", start, end), serving.character == EatingCharacter::kGirl ? 4u : 0u);
        // The first sound from 2 s on has to fall in exactly that frame and be an appreciation
        // line; later sounds are not looked at here.
        const std::vector<PlayedEffect> inTwoSeconds = effectsFrom(start + frames(2.0));
        ASSERT_FALSE(inTwoSeconds.empty());
        EXPECT_EQ(inTwoSeconds.front().frame, start + frames(2.0));
        EXPECT_EQ(kAppreciationLines.count(inTwoSeconds.front().file), 1u) << inTwoSeconds.front().file;
    }
};

TEST_F(EatingGameTest, TwentyFiveServingsInTheOrderTheRequestsAskCompleteTheLevelOnce) {
    const std::vector<Serving> servings =
        playToCompletion({7, 3, 12, 9, 0, 4, 21, 6, 15, 2, 18, 11, 5, 23, 8, 1, 14, 30, 17, 26});
    ASSERT_EQ(servings.size(), 25u);
    std::set<std::pair<int, int>> served;
    for (const Serving& serving : servings)
        served.insert({serving.kind, serving.character});
    // Five characters times five kinds make 25 pairs, so a repeated pair would leave the set
    // smaller than the list.
    EXPECT_EQ(served.size(), 25u) << "every character eats every kind once";

    const uint64_t last = servings.back().frame;
    EXPECT_EQ(countOf(kClosingLine, 0, last + frames(3.0) - 1), 0u);
    const std::vector<PlayedEffect> closing{{last + frames(3.0), kClosingLine},
                                            {last + frames(3.0) + 1, "particle 2.mp3"}};
    // The bubble sound is let through the filter on purpose: a request opening after the last
    // serving would then appear as an extra entry and fail the comparison.
    std::vector<PlayedEffect> heard;
    for (const PlayedEffect& effect : effectsFrom(last + frames(3.0)))
        if (effect.file == kClosingLine || effect.file == "particle 2.mp3" ||
            effect.file == "thinking bubble.mp3")
            heard.push_back(effect);
    EXPECT_EQ(heard, closing);
    EXPECT_EQ(countOf(kClosingLine, 0, frame()), 1u);
    EXPECT_GT(Settingeating->nextButton()->numberOfRunningActions(), 0u);
    bool phaseBurst = false;
    // The children need not all be particle systems, so each is cast and the others are passed
    // over.
    for (engine::Node* child : View3_Particle->children())
        if (auto* burst = dynamic_cast<engine::ParticleSystem*>(child))
            phaseBurst = phaseBurst || (burst->file() == "PhaseCompleteParticle.plist" &&
                                        burst->position() == engine::Vec2(512, 384));
    EXPECT_TRUE(phaseBurst);
    EXPECT_EQ(askingCharacter(), 0);
}

// A source that keeps giving the same value cannot draw for ever: each request takes the first character
// not full, and for it the first kind it has not eaten.
TEST_F(EatingGameTest, UnderAConstantDrawTheRequestsTakeTheFirstCharacterAndKindLeft) {
    const std::vector<Serving> servings = playToCompletion({0});
    ASSERT_EQ(servings.size(), 25u);
    for (size_t count = 0; count < servings.size(); ++count) {
        // Five servings fill one character. At count 7, 7 / 5 + 1 gives character 2 and 7 % 5 + 1
        // gives kind 3.
        EXPECT_EQ(servings[count].character, static_cast<int>(count / 5) + 1) << "serving " << count + 1;
        EXPECT_EQ(servings[count].kind, static_cast<int>(count % 5) + 1) << "serving " << count + 1;
    }
    stepToFrame(servings.back().frame + frames(4.0));
    EXPECT_EQ(countOf(kClosingLine, 0, frame()), 1u);
}

}  // namespace
