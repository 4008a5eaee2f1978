/*
 * Checks how the card is edited: turning through pictures and text styles, opening the sticker
 * panel, paging it, and dragging stickers onto the card. Gestures enter as touches or taps in the
 * layer's points, frames are stepped, and the results are read from the view's getters and the log
 * of played effects. A card has to be chosen before the text and sticker buttons answer, and each
 * button is held back for a while by locks, wobbles and sliding panels, so the waits between
 * gestures are part of what is tested. Several tests stop a frame or a few short of such a limit
 * and then step past it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardLevelTest.h"
#include "core/Globals.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "kit/HintAnimation.h"
#include "kit/ParticleSetup.h"
#include "levels/card/CardTextStyle.h"
#include "levels/card/Card_View.h"
#include "menus/SettingPanel.h"

namespace {

using card_testing::CardLevelTest;
using card_testing::frames;
using card_testing::kCardButton;
using card_testing::kLift;
using card_testing::kNoAppreciation;
using card_testing::kStickerButton;
using card_testing::kTextButton;

using Files = std::vector<std::string>;

// Text styles that are not shown and stickers dropped off the card are parked here rather than
// hidden, so the tests recognise them by this exact position.
const engine::Vec2 kOffScreen{100000, 100000};
const engine::Vec2 kOnCard{500, 500};
// The x offset of each style on the card.
const std::vector<float> kStyleOffsets{0, -20, -10, 0, 0};

class CardEditingTest : public CardLevelTest {
protected:
    // Past the request line, so that only the sounds of the child's moves are heard.
    void start() {
        startLevel(kNoAppreciation);
        stepToFrame(frames(1.0));
    }
    // This is the menu of Settingcard, which disappears during a drag. It is not the sticker
    // panel, which the fixture reaches through panel().
    [[nodiscard]] bool panelShown() const { return Settingcard->menu()->isVisible(); }
    // The style shown on the card, 0 when none is.
    [[nodiscard]] int shownStyle() const {
        // The loop goes on after a match so that two styles shown at once are reported instead of
        // the first hiding the second.
        int shown = 0;
        for (int style = 1; style <= CardTextStyle::kStyles; ++style)
            if (m_view->textStyle(style)->position() != kOffScreen) {
                EXPECT_EQ(shown, 0) << "two styles shown";
                shown = style;
            }
        return shown;
    }
};

TEST_F(CardEditingTest, BeforeTheFirstCardTheTextAndStickerButtonsDoNothing) {
    start();
    const uint64_t from = frame() + 1;
    tap(kTextButton);
    tap(kStickerButton);
    // The text's own sound comes about 0.2 s after a tap, so the wait catches a delayed effect as
    // well as an immediate one. Even the tap sound must be missing.
    stepFrames(frames(0.5));
    EXPECT_EQ(effectFilesFrom(from), Files{});
    EXPECT_FALSE(m_view->isTextChosen());
    EXPECT_FALSE(m_view->isStickerPanelOpen());
}

TEST_F(CardEditingTest, CardTapsTurnThroughTheFivePicturesAndBackToTheFirst) {
    start();
    // Seven taps pass the end of the five pictures: the sixth returns to 1 and the seventh shows
    // that counting goes on from there.
    for (int picture : {1, 2, 3, 4, 5, 1, 2}) {
        SCOPED_TRACE(picture);
        const uint64_t tapped = frame() + 1;
        tap(kCardButton);
        // The index moves on with the tap, while the picture file is only checked once the turn is
        // over.
        EXPECT_EQ(m_view->cardIndex(), picture);
        EXPECT_TRUE(m_view->card()->isVisible());
        stepToFrame(tapped + frames(0.3) + 1);
        EXPECT_NEAR(m_view->card()->scaleX(), 0, 1e-4f) << "turned edge on";
        // This is the very frame on which "card selection.mp3" starts, so stopping any earlier
        // would leave it out of the list below.
        stepToFrame(tapped + frames(0.6) + 1);
        EXPECT_EQ(m_view->card()->file(), "card_" + std::to_string(picture) + ".png");
        EXPECT_FLOAT_EQ(m_view->card()->scaleX(), 1);
        EXPECT_EQ(effectFilesFrom(tapped), (Files{"Tap button.mp3", "card selection.mp3"}));
    }
    EXPECT_TRUE(m_view->isCardChosen());
    EXPECT_EQ(m_view->textButton()->opacity(), 255);
    EXPECT_EQ(m_view->stickerButton()->opacity(), 255);
}

TEST_F(CardEditingTest, TextTapsCycleTheFiveStylesOneAtATime) {
    start();
    chooseCard();
    for (int style : {1, 2, 3, 4, 5, 1}) {
        SCOPED_TRACE(style);
        const uint64_t tapped = frame() + 1;
        tap(kTextButton);
        // One frame before the change the new style must not be up yet; the single step that
        // follows pins the change to exactly 0.2 s.
        stepToFrame(tapped + frames(0.2) - 1);
        EXPECT_NE(shownStyle(), style) << "shown 0.2 s after the tap";
        stepFrames(1);
        EXPECT_EQ(shownStyle(), style);
        expectAt(m_view->textStyle(style), {kStyleOffsets.at(static_cast<size_t>(style - 1)), 0});
        // Runs past the 0.5 s wobble too, so that the next round's tap is accepted.
        stepToFrame(tapped + frames(0.6));
        EXPECT_EQ(effectFilesFrom(tapped), (Files{"Tap button.mp3", "lettler selection.mp3"}));
    }
    EXPECT_TRUE(m_view->isTextChosen());
}

// Silent: the choices' own sounds are all that is heard (above).
TEST_F(CardEditingTest, CardAndTextChoicesBurstOverTheCardAfterTheirTurn) {
    start();
    // Matching both the file and the position keeps bursts of another kind or place out of the
    // count.
    const auto bursts = [] {
        size_t count = 0;
        for (engine::Node* child : Card_particle->children())
            if (auto* burst = dynamic_cast<engine::ParticleSystem*>(child))
                count += burst->file() == "ToolCompleteParticle1.plist" &&
                         burst->position() == engine::Vec2(479, 468);
        return count;
    };
    uint64_t tapped = frame() + 1;
    tap(kCardButton);
    stepToFrame(tapped + frames(0.6) - 1);
    EXPECT_EQ(bursts(), 0u);
    stepFrames(1);
    EXPECT_EQ(bursts(), 1u);
    tapped = frame() + 1;
    tap(kTextButton);
    stepToFrame(tapped + frames(0.3));
    // The total includes the card's burst, which is still a child of the layer at this point; the
    // text adds the second.
    EXPECT_EQ(bursts(), 2u);
}

TEST_F(CardEditingTest, ACardChangeRemovesEveryStickerAndParksTheText) {
    start();
    chooseCard();
    chooseText();
    // A second text choice moves on to style 2, so that style 1 at the end can only come from a
    // restart. Without the reset the next choice would show style 3.
    chooseText();
    ASSERT_EQ(shownStyle(), 2);
    openStickerPanel();
    dragStickerTo(0, kOnCard);
    dragStickerTo(1, {100, 100});
    ASSERT_EQ(m_view->stickerCount(), 2);
    // A rejected sticker keeps its index and still counts, which is why the count above is 2 and
    // why a card change has to remove it as well.
    expectAt(m_view->sticker(1), kOffScreen);
    closeStickerPanel();

    // A bare tap instead of chooseCard, so that the removal is checked straight away and not after
    // the turn.
    tap(kCardButton);
    EXPECT_EQ(m_view->stickerCount(), 0);
    EXPECT_EQ(m_view->sticker(0), nullptr);
    EXPECT_EQ(spriteShowing("card_sticker_1.png"), nullptr);
    EXPECT_EQ(spriteShowing("card_sticker_2.png"), nullptr) << "the one off the screen too";
    EXPECT_EQ(shownStyle(), 0);
    stepFrames(frames(0.6));
    chooseText();
    EXPECT_EQ(shownStyle(), 1) << "the styles start again";
}

// A button answers again after its lock (0.3 s; 1.0 s after the sticker button) and its wobble (0.5 s).
TEST_F(CardEditingTest, TouchLocksAndWobblesHoldTheButtonsBack) {
    start();
    uint64_t tapped = frame() + 1;
    tap(kCardButton);
    // The three waits fall on either side of two limits: 10 frames is inside the 0.3 s lock, 25 is
    // past the lock but inside the 0.5 s wobble, and 35 is past both. The text button never
    // wobbled, so only the lock can refuse it.
    stepToFrame(tapped + 10);
    tap(kTextButton);
    EXPECT_FALSE(m_view->isTextChosen()) << "locked";
    stepToFrame(tapped + 25);
    tap(kCardButton);
    EXPECT_EQ(m_view->cardIndex(), 1) << "still wobbling";
    stepToFrame(tapped + 35);
    tap(kCardButton);
    EXPECT_EQ(m_view->cardIndex(), 2);

    stepFrames(frames(0.6));
    tapped = frame() + 1;
    tap(kStickerButton);
    ASSERT_TRUE(m_view->isStickerPanelOpen());
    // The sticker button holds touches for a full second, so the same thumbnail is tried shortly
    // before and shortly after that limit. Only the second tap may take a sticker.
    stepToFrame(tapped + frames(1.0) - 5);
    EXPECT_TRUE(m_view->isTouchLocked());
    tap(pointOf(*panel().thumbnail(0)));
    EXPECT_EQ(m_view->stickerCount(), 0) << "a thumbnail while locked";
    stepToFrame(tapped + frames(1.0) + 2);
    tap(pointOf(*panel().thumbnail(0)));
    EXPECT_EQ(m_view->stickerCount(), 1);
}

TEST_F(CardEditingTest, TheStickerButtonSlidesThePanelsAndStartsTheDragHintOnlyOnce) {
    start();
    chooseCard();
    const uint64_t tapped = frame() + 1;
    openStickerPanel();
    EXPECT_EQ(m_view->mainPanel()->position(), engine::Vec2(-1024, 0));
    EXPECT_EQ(panel().position(), engine::Vec2(0, 0));
    EXPECT_EQ(effectFilesFrom(tapped), (Files{"Tap button.mp3", "pannel open 1.mp3", "pannel open.mp3"}));
    // The hint has two child nodes and the sum passes if either is moving, so the test does not
    // depend on which one carries the action.
    EXPECT_GT(m_view->hint()->children().at(0)->numberOfRunningActions() +
                  m_view->hint()->children().at(1)->numberOfRunningActions(),
              0u);
    closeStickerPanel();
    EXPECT_EQ(panel().position(), engine::Vec2(1500, 0));
    EXPECT_EQ(m_view->mainPanel()->position(), engine::Vec2(0, 0));
    // Stops the first hint, so that an action found after reopening could only come from a second
    // one.
    m_view->hint()->HideHint();
    openStickerPanel();
    for (engine::Node* hand : m_view->hint()->children())
        EXPECT_EQ(hand->numberOfRunningActions(), 0u) << "no second drag hint";
}

TEST_F(CardEditingTest, PagesTurnToTheSixthAndBackWithTheirButtonsDimmedAtTheEnds) {
    start();
    chooseCard();
    openStickerPanel();
    engine::MenuItemImage& previous = *panel().previousPageButton();
    engine::MenuItemImage& next = *panel().nextPageButton();
    tapNode(previous);
    EXPECT_EQ(panel().page(), 0) << "dimmed on the first page";
    EXPECT_EQ(effectFilesFrom(frame()), Files{});

    // Pages count from 0, so five taps lead from the first page to the sixth. The page and the
    // dimming change with the tap itself, without waiting for the thumbnails to finish scaling.
    for (int page = 1; page <= 5; ++page) {
        tapNode(next);
        EXPECT_EQ(panel().page(), page);
        EXPECT_EQ(previous.opacity(), 255);
        EXPECT_EQ(next.opacity(), page == 5 ? 150 : 255);
    }
    tapNode(next);
    EXPECT_EQ(panel().page(), 5);
    // The thumbnails take 0.2 s to change size, so their scales are read only after that.
    stepFrames(frames(0.2) + 1);
    // The last page runs from 5 * 5 = 25 up to, but not including, 30.
    EXPECT_EQ(panel().pageFirst(), 25);
    EXPECT_EQ(panel().pageEnd(), 30);
    for (int number = 0; number < CardStickerPanel::kThumbnails; ++number)
        EXPECT_FLOAT_EQ(panel().thumbnail(number)->scaleX(), number >= 25 ? 1 : 0) << number;
    // Files are numbered from 1 and thumbnails from 0, so thumbnail 29 gives card_sticker_30.png.
    tap(pointOf(*panel().thumbnail(29)));
    EXPECT_NE(spriteShowing("card_sticker_30.png"), nullptr);
    stepFrames(1);

    for (int page = 4; page >= 0; --page) {
        tapNode(previous);
        EXPECT_EQ(panel().page(), page);
        EXPECT_EQ(next.opacity(), 255);
        EXPECT_EQ(previous.opacity(), page == 0 ? 150 : 255);
    }
    stepFrames(frames(0.2) + 1);
    for (int number = 0; number < CardStickerPanel::kThumbnails; ++number)
        EXPECT_FLOAT_EQ(panel().thumbnail(number)->scaleX(), number < 5 ? 1 : 0) << number;
}

// The card area is strict on all four sides, in the layer's own points; the layer is drawn unscaled so
// that the touches come back from window pixels exactly.
TEST_F(CardEditingTest, AStickerStaysOnlyStrictlyInsideTheCardArea) {
    start();
    m_view->setScaleX(1);
    chooseCard();
    openStickerPanel();
    const uint64_t opened = frame() + 1;
    // Each point lies exactly on one side, in the order left, right, bottom, top, with the other
    // coordinate well inside. A comparison that let equality through would therefore fail for that
    // side alone.
    const std::vector<engine::Vec2> edges{{226, 500}, {770, 500}, {500, 310}, {500, 680}};
    for (size_t index = 0; index < edges.size(); ++index) {
        SCOPED_TRACE(index);
        dragStickerTo(0, edges[index]);
        expectAt(m_view->sticker(static_cast<int32_t>(index)), kOffScreen);
        EXPECT_EQ(m_view->sticker(static_cast<int32_t>(index))->localZOrder(), 2) << "still a child";
        EXPECT_TRUE(panelShown());
    }
    EXPECT_FALSE(m_view->isStickerPlaced());
    // Four drags with two tap sounds each make eight. "put sound.mp3" is absent because none of
    // the four was kept.
    EXPECT_EQ(effectFilesFrom(opened), Files(8, "Tap button.mp3")) << "each sticker taken, then picked";

    const uint64_t dropped = frame() + 12;
    dragStickerTo(2, kOnCard);
    // The four rejected stickers keep indices 0 to 3, so this one is number 4. Its file comes from
    // thumbnail 2, not from its index.
    engine::Sprite* kept = m_view->sticker(4);
    EXPECT_EQ(kept->file(), "card_sticker_3.png");
    expectAt(kept, kOnCard);
    EXPECT_EQ(kept->localZOrder(), 2);
    EXPECT_TRUE(m_view->isStickerPlaced());
    EXPECT_EQ(effectFilesFrom(dropped), Files{"put sound.mp3"});
}

TEST_F(CardEditingTest, ADraggedStickerFollowsTheFingerAboveItWithThePanelHidden) {
    start();
    chooseCard();
    openStickerPanel();
    touch(engine::TouchPhase::Began, pointOf(*panel().thumbnail(0)));
    stepFrames(1);
    ASSERT_TRUE(m_view->isMovingSticker());
    // While dragged, a sticker is raised from 2 to 16, above the panels at 10; it goes back to 2
    // when dropped.
    EXPECT_EQ(m_view->sticker(0)->localZOrder(), 16);
    EXPECT_FALSE(panelShown());
    touch(engine::TouchPhase::Moved, {400, 300});
    stepFrames(1);
    expectAt(m_view->sticker(0), {400, 300 + kLift});
    // The drop point is the finger plus the lift: 400 + 100 = 500, inside the 310 to 680 range, so
    // the sticker is kept.
    touch(engine::TouchPhase::Cancelled, {400, 400});
    stepFrames(1);
    expectAt(m_view->sticker(0), {400, 400 + kLift});
    EXPECT_TRUE(m_view->isStickerPlaced()) << "a touch the host takes back drops like a lift";
    EXPECT_TRUE(panelShown());
}

// The lift that ends the drag may be another finger's, away from where the sticker was last moved: the
// sticker is judged where it lands.
TEST_F(CardEditingTest, AStickerCountsAsOnTheCardWhereItLands) {
    start();
    chooseCard();
    openStickerPanel();
    touch(engine::TouchPhase::Began, pointOf(*panel().thumbnail(0)), 0);
    stepFrames(1);
    // The move puts the sticker's middle at kOnCard, yet the second finger's lift then lands it at
    // (900, 700), right of the 770 edge. Judging by the last move would wrongly keep it.
    touch(engine::TouchPhase::Moved, {kOnCard.x, kOnCard.y - kLift}, 0);
    touch(engine::TouchPhase::Began, {900, 600}, 1);
    touch(engine::TouchPhase::Ended, {900, 600}, 1);
    stepFrames(1);
    expectAt(m_view->sticker(0), kOffScreen);
    EXPECT_FALSE(m_view->isStickerPlaced());
    // This lift would land at (500, 600), inside the card, so the sticker can only stay unplaced
    // because the drag has already ended.
    touch(engine::TouchPhase::Ended, kOnCard, 0);
    stepFrames(1);
    EXPECT_FALSE(m_view->isStickerPlaced()) << "the drag is over";
}

TEST_F(CardEditingTest, OfTwoStackedStickersTheLaterIsDraggedAndBothSound) {
    startWithStickerAt(kOnCard);
    dragStickerTo(1, kOnCard);
    closeStickerPanel();
    const uint64_t pressed = frame() + 1;
    touch(engine::TouchPhase::Began, kOnCard);
    stepFrames(1);
    // Both stickers under the finger play the tap sound, but the selection ends on the one added
    // last.
    EXPECT_EQ(effectFilesFrom(pressed), (Files{"Tap button.mp3", "Tap button.mp3"}));
    EXPECT_EQ(m_view->selectedSticker(), 1);
    EXPECT_EQ(m_view->sticker(1)->localZOrder(), 16);
    EXPECT_EQ(m_view->sticker(0)->localZOrder(), 2);
    touch(engine::TouchPhase::Ended, {600, 450});
    stepFrames(1);
    expectAt(m_view->sticker(1), {600, 450 + kLift});
    expectAt(m_view->sticker(0), kOnCard);
}

// Closing marks the panel closed at once, but the main panel is a second away from where its buttons are
// hit: until it is back, a tap there must not turn the card (which would clear every sticker).
TEST_F(CardEditingTest, TheMainPanelsButtonsAnswerOnlyOnceItIsBackInPlace) {
    startWithStickerAt(kOnCard);
    tapNode(*panel().closeButton());
    EXPECT_FALSE(m_view->isStickerPanelOpen());
    stepFrames(frames(0.6));
    tap(kCardButton);
    // Still 1 from the card chosen during setup. The second tap comes 1.1 s after closing, past
    // the one-second slide, and is accepted.
    EXPECT_EQ(m_view->cardIndex(), 1);
    EXPECT_EQ(m_view->stickerCount(), 1);
    stepFrames(frames(0.5));
    tap(kCardButton);
    EXPECT_EQ(m_view->cardIndex(), 2);
}

TEST_F(CardEditingTest, CloseAnswersOnlyOnceThePanelHasArrived) {
    start();
    chooseCard();
    // A bare tap, because openStickerPanel waits 1.1 s and would skip the time in which the close
    // button must not answer.
    tap(kStickerButton);
    stepFrames(frames(0.8));
    tapNode(*panel().closeButton());
    EXPECT_TRUE(m_view->isStickerPanelOpen());
    stepFrames(frames(0.3));
    tapNode(*panel().closeButton());
    EXPECT_FALSE(m_view->isStickerPanelOpen());
}

// A second finger on the card button during a drag changes the card: the drag ends with it, and the first
// finger's later moves and lift find no sticker.
TEST_F(CardEditingTest, ACardChangeUnderASecondFingerEndsTheDrag) {
    startWithStickerAt(kOnCard);
    closeStickerPanel();
    touch(engine::TouchPhase::Began, kOnCard, 0);
    stepFrames(1);
    ASSERT_TRUE(m_view->isMovingSticker());
    ASSERT_FALSE(panelShown());
    touch(engine::TouchPhase::Began, kCardButton, 1);
    stepFrames(1);
    EXPECT_EQ(m_view->cardIndex(), 2);
    EXPECT_EQ(m_view->stickerCount(), 0);
    EXPECT_FALSE(m_view->isMovingSticker());
    EXPECT_TRUE(panelShown());
    // Counting starts after the card tap and covers one frame, so neither that tap's sound nor the
    // later "card selection.mp3" can hide a sound from the abandoned drag.
    const uint64_t after = frame() + 1;
    touch(engine::TouchPhase::Moved, {450, 450}, 0);
    touch(engine::TouchPhase::Ended, {450, 450}, 0);
    touch(engine::TouchPhase::Ended, kCardButton, 1);
    stepFrames(1);
    EXPECT_EQ(effectFilesFrom(after), Files{});
    EXPECT_EQ(m_view->stickerCount(), 0);
}

// The listener hears each event's first touch: a second finger going down is heard, but it never takes or
// picks a second sticker while one is dragged.
TEST_F(CardEditingTest, ASecondFingerNeverStartsASecondDrag) {
    startWithStickerAt(kOnCard);
    // The two stickers lie apart, so the first finger can pick only sticker 0 and the second lands
    // on sticker 1 alone.
    dragStickerTo(1, {600, 400});
    touch(engine::TouchPhase::Began, kOnCard, 0);
    stepFrames(1);
    ASSERT_EQ(m_view->selectedSticker(), 0);
    const uint64_t second = frame() + 1;
    touch(engine::TouchPhase::Began, {600, 400}, 1);
    // Both extra fingers go down before the same step, one on a placed sticker and one on a
    // thumbnail, which covers picking up and taking new at once.
    touch(engine::TouchPhase::Began, pointOf(*panel().thumbnail(2)), 2);
    stepFrames(1);
    EXPECT_EQ(m_view->selectedSticker(), 0);
    EXPECT_EQ(m_view->sticker(1)->localZOrder(), 2);
    EXPECT_EQ(m_view->stickerCount(), 2) << "no sticker taken from the thumbnail";
    EXPECT_EQ(effectFilesFrom(second), Files{});
}

}  // namespace
