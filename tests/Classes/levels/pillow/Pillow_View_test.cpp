/*
 * Plays the pillow level from the guided tap to its end under a scripted random source, and checks
 * the scoring, the closing effects, what still answers a touch afterwards and how the back key
 * leaves. The script fixes which pet comes up and which line is spoken, so the expected pets,
 * lines and frames follow from the turn number by arithmetic. A game runs startLevel, the guided
 * hit and then the counted hits in that order, each step relying on the frame where the one before
 * stopped. The closing checks measure their times from the frame of the last hit.
 */
#include "levels/pillow/Pillow_View.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PillowLevelTest.h"
#include "core/Globals.h"
#include "engine/input/Key.h"
#include "engine/scene/MenuItemImage.h"
#include "menus/SettingPanel.h"
#include "skeleton/SkeletonNode.h"

namespace {

using pillow_testing::frames;
using pillow_testing::PillowLevelTest;
using pillow_testing::PlayedEffect;

// The order matters: a drawn value modulo 7 is the index here, so moving an entry changes which
// line a scripted draw is expected to play.
const std::vector<std::string> kAppreciationLines{"WOW .mp3",         "GOING GREAT .mp3", "TOO GOOD .mp3",
                                                  "WHAT AN AIM .mp3", "SO QUICK .mp3",    "LOVELY .mp3",
                                                  "SO NICE .mp3"};

// The guided tap lands 2 s in; the first counted turn starts 3.5 s after it; every turn with a hit is
// followed by the next 1.0 + 3.4 s after it started; each pet is hit 0.75 s into its turn.
constexpr uint64_t kGuidedTapFrame = 121;
constexpr uint64_t kFirstTurnFrame = kGuidedTapFrame + 210;
// At 60 frames a second 4.4 s are 264 frames: turn 0 starts at frame 331, turn 1 at 595 and turn
// 14 at 4027, whose hit lands at 4072.
constexpr uint64_t kTurnAfterHit = 264;
constexpr uint64_t kTapIntoTurn = 45;
constexpr int kCountedHits = 15;

int petOfTurn(int turn) {
    return turn % 4 + 1;
}

// The intro's draw, the guided hit's line, then per turn the pet (AND 3) and the appreciation line (mod 7).
std::vector<uint32_t> wholeGameScript() {
    std::vector<uint32_t> values{2, 12};
    for (int turn = 0; turn < kCountedHits; ++turn) {
        // Only the low two bits pick the pet, and 4 * turn leaves them alone. Turn 5 gives 20 + 2
        // - 1 = 21, and 21 AND 3 is 1, which means pet 2.
        values.push_back(static_cast<uint32_t>(4 * turn + petOfTurn(turn) - 1));
        // Turn 9 gives 63 + 2 = 65, and 65 mod 7 is 2, the third line of the list.
        values.push_back(static_cast<uint32_t>(7 * turn + turn % 7));
    }
    return values;
}

class PillowGameTest : public PillowLevelTest {
protected:
    void landGuidedHit() {
        // Stops one frame short because the tap itself takes the next frame.
        stepToFrame(kGuidedTapFrame - 1);
        tapHead(1);
    }
    // Each counted hit at its moment, checking the count and the bar; returns the frame of the last hit.
    uint64_t playCountedHits() {
        uint64_t turnStart = kFirstTurnFrame;
        for (int turn = 0; turn < kCountedHits; ++turn, turnStart += kTurnAfterHit) {
            stepToFrame(turnStart + kTapIntoTurn - 1);
            // By now the pillow has to be back at rest on the side that belongs to the pet of the
            // turn before; turn 0 has no counted turn before it.
            if (turn > 0)
                expectPillowHomeAfterHitting(petOfTurn(turn - 1));
            EXPECT_EQ(m_view->turnPet(), petOfTurn(turn));
            tapHead(petOfTurn(turn));
            const std::vector<std::string> heard = effectFilesFrom(frame());
            EXPECT_GE(heard.size(), 2u);
            EXPECT_EQ(heard.at(0), "PILLO HIT.mp3");
            EXPECT_EQ(heard.at(1), kAppreciationLines.at(turn % 7));
            EXPECT_EQ(m_view->countedHits(), turn + 1);
            // The comparison is exact, so the product has to be formed in double and narrowed to
            // float afterwards, as here.
            EXPECT_EQ(m_view->progressPercentage(), static_cast<float>((turn + 1) * 6.66));
        }
        return frame();
    }
    void expectPillowHomeAfterHitting(int pet) {
        const bool right = PillowPet::numbered(pet).pillowRestsRight;
        EXPECT_EQ(m_view->pillowSprite()->position(),
                  right ? engine::Vec2(706, 257) : engine::Vec2(322, 271));
        EXPECT_EQ(m_view->pillowSprite()->isFlippedX(), !right);
    }
    uint64_t playToCompletion() {
        startLevel(wholeGameScript());
        landGuidedHit();
        return playCountedHits();
    }
    [[nodiscard]] bool anyPetShows() const {
        for (int number = 1; number <= 4; ++number)
            if (m_view->pet(number)->scale() != 0)
                return true;
        return false;
    }
    [[nodiscard]] bool showsClosingBurst() const {
        return showsBurst("PhaseCompleteParticle copy.plist", {512, 384});
    }
};

TEST_F(PillowGameTest, TheGuidedHitDoesNotCountAndFifteenCountedHitsFillTheBar) {
    startLevel(wholeGameScript());
    landGuidedHit();
    EXPECT_FALSE(m_view->isGuidedHitPending());
    EXPECT_EQ(m_view->countedHits(), 0);
    EXPECT_EQ(m_view->progressPercentage(), 0.0f);
    // Index 0 is the sound of the hit itself. The script's second value, 12, leaves 5 modulo 7, so
    // "LOVELY .mp3" follows it.
    EXPECT_EQ(effectFilesFrom(kGuidedTapFrame).at(1), kAppreciationLines.at(12 % 7));

    const uint64_t lastHit = playCountedHits();
    EXPECT_FLOAT_EQ(m_view->progressPercentage(), 99.9f);
    EXPECT_EQ(m_view->pillowSprite()->position(), engine::Vec2(700, 259));

    // 3 s are 180 frames, so the burst must still be missing 179 frames after the hit.
    stepToFrame(lastHit + frames(3.0) - 1);
    EXPECT_FALSE(showsClosingBurst());
    stepToFrame(lastHit + frames(12.0));
    EXPECT_TRUE(showsClosingBurst());
    EXPECT_GT(Settingpillow->nextButton()->numberOfRunningActions(), 0u);
    const std::vector<PlayedEffect> closing{{lastHit + frames(3.0), "particle 2.mp3"},
                                            {lastHit + frames(3.5) + 1, "HOPE YOU ENJOYED THE GAME .mp3"}};
    std::vector<PlayedEffect> heard;
    // Starting one frame late leaves out the last hit's own sounds. Head shakes are dropped so
    // that the list can be compared whole, order and frames included.
    for (const PlayedEffect& effect : effectsFrom(lastHit + 1))
        if (effect.file != "head shake.mp3")
            heard.push_back(effect);
    EXPECT_EQ(heard, closing);
    EXPECT_FALSE(anyPetShows());
}

TEST_F(PillowGameTest, AfterTheLastHitOnlyThePillowAnswers) {
    const uint64_t lastHit = playToCompletion();
    stepToFrame(lastHit + frames(15.0));
    // The three taps below must add nothing from this frame on, which lets the same start serve
    // for the pillow's single sound.
    const uint64_t afterEffects = frame() + 1;
    tap({512, 650});
    tapHead(1);
    tapHead(3);
    EXPECT_TRUE(effectFilesFrom(afterEffects).empty());
    EXPECT_EQ(m_view->countedHits(), kCountedHits);

    tap(m_view->pillowSprite()->position());
    EXPECT_EQ(effectFilesFrom(afterEffects), std::vector<std::string>{"Tap button.mp3"});
    stepFrames(frames(10.0));
    EXPECT_FALSE(anyPetShows());
    EXPECT_EQ(effectFilesFrom(afterEffects).size(), 1u);
}

TEST_F(PillowGameTest, TheBackKeyDuringTheClosingEffectsLeavesOnceForTheLevelSelection) {
    const uint64_t lastHit = playToCompletion();
    stepToFrame(lastHit + frames(4.0));
    // Replacements are compared as a difference, so those logged before the key do not matter.
    const size_t replacesBefore = eventsOfKind("replace").size();
    queueBackKey();
    queueBackKey();
    stepFrames(1);

    const std::vector<engine::Event> replaces = eventsOfKind("replace");
    ASSERT_EQ(replaces.size(), replacesBefore + 1);
    EXPECT_EQ(std::get<std::string>(*replaces.back().field("to")), "Level_Selection");
    EXPECT_EQ(std::get<std::string>(*replaces.back().field("transition")), "fade");
    EXPECT_DOUBLE_EQ(std::get<double>(*replaces.back().field("duration")), 1.0);
    EXPECT_EQ(eventsOfKind("effects").size(), 1u);
    EXPECT_EQ(std::get<std::string>(*eventsOfKind("effects").front().field("action")), "stop_all");
    // The fade lasts 1 s; once it is over the old level's panel must be gone from the global
    // pointer.
    stepFrames(frames(1.0));
    EXPECT_EQ(Settingpillow, nullptr);
}

}  // namespace
