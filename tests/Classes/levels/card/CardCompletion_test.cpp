/*
 * Plays the invitation card through simulated taps and drags, and checks when the level counts as
 * complete and which praise line a choice plays. Completion needs a card, a text and a sticker
 * dropped on the card; it shows in the layer's schedule and in a burst and sound half a second
 * later. The random values handed to startLevel are used up in order, so a value list fits only
 * the sequence of choices in its own test. Frame numbers are noted before a gesture and compared
 * exactly, so an added step shifts the results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CardLevelTest.h"
#include "core/Globals.h"
#include "engine/scene/ParticleSystem.h"
#include "kit/ParticleSetup.h"
#include "levels/card/Card_View.h"
#include "menus/SettingPanel.h"

namespace {

using card_testing::CardLevelTest;
using card_testing::frames;
using card_testing::kCardButton;
using card_testing::kNoAppreciation;
using card_testing::kTextButton;
using card_testing::PlayedEffect;

using Files = std::vector<std::string>;

const engine::Vec2 kOnCard{500, 500};
const Files kAppreciationLines{"FABULOUS .mp3",  "GREAT .mp3",           "I LOVE IT .mp3",
                               "MARVELOUS .mp3", "THAT'S AMAZING .mp3",  "VERY GOOD .mp3",
                               "WONDERFUL .mp3", "WOW THIS IS NICE .mp3"};

class CardCompletionTest : public CardLevelTest {
protected:
    // Filters by file because the bursts for single choices land in the same global layer.
    [[nodiscard]] size_t phaseBursts() const {
        size_t count = 0;
        for (engine::Node* child : Card_particle->children())
            if (auto* burst = dynamic_cast<engine::ParticleSystem*>(child))
                count += burst->file() == "PhaseCompleteParticle.plist";
        return count;
    }
    [[nodiscard]] size_t heard(const std::string& file) const {
        const Files files = effectFilesFrom(0);
        return static_cast<size_t>(std::count(files.begin(), files.end(), file));
    }
    // This also reads true if the callback was never scheduled, so the first test expects false
    // before it drops the sticker.
    [[nodiscard]] bool isComplete() const { return !m_view->isScheduled("PhaseComplate"); }
};

TEST_F(CardCompletionTest, ACardATextAndAStickerOnTheCardCompleteItOnceWithABurstHalfASecondLater) {
    startLevel(kNoAppreciation);
    stepFrames(1);
    chooseCard();
    chooseText();
    openStickerPanel();
    EXPECT_EQ(Settingcard->nextButton()->numberOfRunningActions(), 0u);
    EXPECT_FALSE(isComplete());
    // The drop is handled on the twelfth frame of the drag, so the number has to be taken before
    // the drag starts.
    const uint64_t dropped = frame() + 12;
    dragStickerTo(0, kOnCard);
    EXPECT_TRUE(isComplete());
    EXPECT_GT(Settingcard->nextButton()->numberOfRunningActions(), 0u) << "the next level's button pulses";
    // The burst layer fires on the frame after it is asked to.
    const uint64_t burst = dropped + frames(0.5) + 1;
    stepToFrame(burst - 1);
    EXPECT_EQ(phaseBursts(), 0u);
    stepFrames(1);
    EXPECT_EQ(phaseBursts(), 1u);
    // Starting one frame after the drop leaves out "put sound.mp3", which plays on the drop frame
    // itself.
    EXPECT_EQ(effectsFrom(dropped + 1), (std::vector<PlayedEffect>{{burst, "particle 2.mp3"}}));

    // Completion stays: a new card clears the stickers, and another sticker is no second completion.
    closeStickerPanel();
    chooseCard();
    openStickerPanel();
    dragStickerTo(0, kOnCard);
    // A second completion would burst after half a second and a frame, so a full second is long
    // enough to expose it.
    stepFrames(frames(1.0));
    EXPECT_EQ(phaseBursts(), 1u);
    EXPECT_EQ(heard("particle 2.mp3"), 1u);
}

enum class Move { Card, Text, StickerOnCard, StickerOffCard };

struct OrderCase {
    const char* name;
    std::vector<Move> moves;
    bool completes;
};

class CardCompletionOrderTest : public CardCompletionTest, public ::testing::WithParamInterface<OrderCase> {
protected:
    // Closing the sticker panel brings the main panel back, without which a following Card or Text
    // move would miss its button. The off-card point fails on both axes: 900 is right of the 770
    // edge and 100 is below the 310 edge.
    void play(Move move) {
        if (move == Move::Card) {
            chooseCard();
        } else if (move == Move::Text) {
            chooseText();
        } else {
            openStickerPanel();
            dragStickerTo(0, move == Move::StickerOnCard ? kOnCard : engine::Vec2{900, 100});
            closeStickerPanel();
        }
    }
};

// The flags are never cleared, so the order of the three does not matter; a sticker off the card is none.
TEST_P(CardCompletionOrderTest, CompletionWaitsForAllThreeInAnyOrder) {
    startLevel(kNoAppreciation);
    stepFrames(1);
    for (Move move : GetParam().moves)
        play(move);
    // Outlasts the delay of half a second and one frame, so a missing burst means no completion
    // rather than a late one.
    stepFrames(frames(0.6));
    EXPECT_EQ(isComplete(), GetParam().completes);
    EXPECT_EQ(phaseBursts(), GetParam().completes ? 1u : 0u);
}

// The third case drops the sticker and then changes the card, which removes the sticker but not
// its flag, so the text still completes the level. The names become test name suffixes, so they
// must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Orders, CardCompletionOrderTest,
    ::testing::Values(OrderCase{"CardTextSticker", {Move::Card, Move::Text, Move::StickerOnCard}, true},
                      OrderCase{"CardStickerText", {Move::Card, Move::StickerOnCard, Move::Text}, true},
                      OrderCase{"StickerBeforeACardChange",
                                {Move::Card, Move::StickerOnCard, Move::Card, Move::Text},
                                true},
                      OrderCase{"StickerOffTheCard", {Move::Card, Move::Text, Move::StickerOffCard}, false},
                      OrderCase{"NoText", {Move::Card, Move::StickerOnCard, Move::Card}, false}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

struct RollCase {
    std::vector<uint32_t> values;
    const char* line;  // null: none
};

class CardRollTest : public CardCompletionTest, public ::testing::WithParamInterface<RollCase> {};

// One roll a choice: k = value mod 100 + 1, a line only when k is even; the line is the next value AND 7.
TEST_P(CardRollTest, ACardChoiceRollsForAnAppreciationLineSixTenthsOfASecondLater) {
    startLevel(GetParam().values);
    stepToFrame(frames(1.0));
    // The request line plays at one second exactly, so counting from the next frame keeps it out
    // of the comparison.
    const uint64_t tapped = frame() + 1;
    tap(kCardButton);
    stepFrames(frames(1.0));
    std::vector<PlayedEffect> expected{{tapped, "Tap button.mp3"}};
    if (GetParam().line)
        expected.push_back({tapped + frames(0.6), GetParam().line});
    expected.push_back({tapped + frames(0.6) + 1, "card selection.mp3"});
    EXPECT_EQ(effectsFrom(tapped), expected);
}

// Value 1 gives k = 2, even, and 5 AND 7 is 5, the sixth line. 15 AND 7 is 7, the last line, and
// 10 AND 7 is 2, the third. Values 0 and 98 give k = 1 and 99, both odd, so no second value is
// needed.
INSTANTIATE_TEST_SUITE_P(Rolls, CardRollTest,
                         ::testing::Values(RollCase{{1, 5}, "VERY GOOD .mp3"},
                                           RollCase{{3, 15}, "WOW THIS IS NICE .mp3"},
                                           RollCase{{99, 10}, "I LOVE IT .mp3"}, RollCase{{0}, nullptr},
                                           RollCase{{98}, nullptr}));

TEST_F(CardCompletionTest, TextAndADropOnTheCardRollTooAFifthOfASecondLater) {
    // The card's roll (odd), the text's (even), its line; then the drop's (even) and its line.
    startLevel({0, 1, 2, 3, 4});
    stepToFrame(frames(1.0));
    chooseCard();
    const uint64_t texted = frame() + 1;
    tap(kTextButton);
    stepFrames(frames(0.5));
    EXPECT_EQ(effectsFrom(texted),
              (std::vector<PlayedEffect>{{texted, "Tap button.mp3"},
                                         {texted + frames(0.2), "I LOVE IT .mp3"},
                                         {texted + frames(0.2) + 1, "lettler selection.mp3"}}));
    // Opening the panel must use up no random value, or the drop would get 4, an odd roll, and
    // stay silent.
    openStickerPanel();
    const uint64_t dropped = frame() + 12;
    dragStickerTo(0, kOnCard);
    // The drop also completes the level, so a longer wait would add "particle 2.mp3" to the list.
    stepFrames(frames(0.5));
    EXPECT_EQ(effectsFrom(dropped),
              (std::vector<PlayedEffect>{{dropped, "put sound.mp3"},
                                         {dropped + frames(0.2), "THAT'S AMAZING .mp3"}}));
}

TEST_F(CardCompletionTest, EachOfTheEightLinesHasOneOfEightValues) {
    // Called directly, the method makes no even or odd roll: each value picks a line. 8 AND 7 is 0
    // and 15 AND 7 is 7, so the last two calls repeat the first and last lines.
    startLevel({0, 1, 2, 3, 4, 5, 6, 7, 8, 15});
    const uint64_t from = frame() + 1;
    for (int line = 0; line < 10; ++line)
        m_view->AppriciationSND();
    Files expected = kAppreciationLines;
    expected.insert(expected.end(), {kAppreciationLines.front(), kAppreciationLines.back()});
    // No frame passes during the calls, so their sounds carry the current frame, from - 1.
    EXPECT_EQ(effectFilesFrom(from - 1), expected);
}

}  // namespace
