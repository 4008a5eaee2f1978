/*
 * Follows the wardrobe from its entrance to its removal: buttons and panels slide in, a category's
 * three thumbnails fill, and taps on them dress or undress the pet. Two separate guards refuse
 * taps, the view's lock and an action still running on the thumbnail itself, and the tests step to
 * the exact frames where one ends while the other still holds. A tap lands one frame after the
 * current one and before that frame's timers, which is why many steps stop one frame early. Sounds
 * are compared from the tap's frame onward, so earlier ones do not count.
 */
#include "levels/dressup/Wardrobe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DressUpViewTest.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "kit/ParticleSetup.h"
#include "menus/SettingPanel.h"

namespace {

using dressup_testing::DressUpViewTest;
using dressup_testing::kComeFrame;
using dressup_testing::kFillFrame;
using dressup_testing::kQuiet;
using dressup_testing::kUnlockFrame;
using engine::Vec2;
using Files = std::vector<std::string>;

// What differs between the kinds when an item is put on: the sound on arrival and the point on the
// pet where the burst appears.
struct KindCase {
    ItemKind kind;
    const char* name;
    const char* sparkle;
    Vec2 target;  // pet 2's
};
const std::vector<KindCase> kKinds{{ItemKind::Dress, "dress", "1. sparkle.mp3", {713, 304}},
                                   {ItemKind::Cap, "cap", "2. sparkle.mp3", {562, 680}},
                                   {ItemKind::Goggles, "goggles", "3. sparkle.mp3", {509, 527}}};

// Looks only at the layer's direct children and allows a thousandth of a unit, because the
// positions are floating point.
[[nodiscard]] bool showsToolBurstAt(const ParticleSetup& layer, Vec2 point) {
    for (const engine::Node* child : layer.children())
        if (child->position().distance(point) < 1e-3f)
            return true;
    return false;
}

TEST_F(DressUpViewTest, TheWardrobeComesInAndFirstTakesTapsTwoPointTwoSecondsIn) {
    open(2, {}, kQuiet);
    // Both lists are read by index: the buttons by the value of the item kind (dress 0, cap 1,
    // goggles 2), the slots by item number less one, as items count from 1.
    const std::vector<Vec2> buttonsIn{{33, 566}, {33, 387}, {33, 225}};
    const std::vector<Vec2> slots{{147, 585}, {152, 419}, {154, 245}};
    stepToLevelFrame(kComeFrame);
    // The button waits left of the screen at its final height, so the entrance changes only x,
    // from -200 to 33.
    EXPECT_EQ(wardrobe().button(ItemKind::Dress)->position(), Vec2(-200, 566));
    EXPECT_EQ(wardrobe().thumbnail(ItemKind::Dress, 1)->position(), Vec2(83, 642)) << "not yet moved in";
    // In the last frame before the fill the furniture stands in place, but the dress button still
    // shows its off picture. It turns on with the fill.
    stepToLevelFrame(kFillFrame - 1);
    for (const ItemKind kind : kItemKinds)
        expectAt(wardrobe().button(kind), buttonsIn.at(static_cast<size_t>(kind)));
    expectAt(wardrobe().panelOfItems(), {159, 397});
    expectAt(wardrobe().panelOfCategories(), {39, 403});
    EXPECT_FLOAT_EQ(wardrobe().panelOfItems()->scaleX(), 1.0f);
    EXPECT_EQ(wardrobe().button(ItemKind::Dress)->file(), "DressUp_dress_off.png");
    stepToLevelFrame(kFillFrame + frames(0.6));
    EXPECT_EQ(wardrobe().button(ItemKind::Dress)->file(), "DressUp_dress_on.png");
    for (int item = 1; item <= 3; ++item) {
        expectAt(wardrobe().thumbnail(ItemKind::Dress, item), slots.at(static_cast<size_t>(item - 1)));
        // Thumbnails of a category that is not shown are kept at scale 0.
        EXPECT_EQ(wardrobe().thumbnail(ItemKind::Cap, item)->scaleX(), 0.0f);
    }
    for (const PlayedEffect& e : effectsFrom(0))
        std::printf("%lu %s\n", (unsigned long)e.frame, e.file.c_str());

    // A tap is delivered before the frame's timers: the one of the unlock's own frame is still refused.
    stepToLevelFrame(kUnlockFrame - 1);
    // From kUnlockFrame - 1 this tap lands in kUnlockFrame. The same tap repeated below lands one
    // frame later and puts the dress on.
    tapThumbnail(ItemKind::Dress, 2);
    EXPECT_EQ(frame(), kUnlockFrame);
    EXPECT_EQ(wardrobe().worn()[ItemKind::Dress], 0);
    EXPECT_FALSE(m_view->isLocked());
    tapThumbnail(ItemKind::Dress, 2);
    EXPECT_EQ(wardrobe().worn()[ItemKind::Dress], 2);
}

// Putting an item on, replacing it and taking it off, for each kind.
TEST_F(DressUpViewTest, AnItemFliesFromTheFingerToThePetReplacesTheOneWornAndComesOffAtASecondTap) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        openDressing(2, {}, kQuiet);
        showCategory(c.kind);
        engine::Sprite* worn = rig().worn(c.kind);
        engine::Sprite* copy = wardrobe().flying(c.kind);
        // Read before the tap, since the flying copy has to start from where the thumbnail stood.
        const Vec2 finger = wardrobe().thumbnail(c.kind, 1)->position();
        const uint64_t tapFrame = frame() + 1;
        tapThumbnail(c.kind, 1);
        EXPECT_TRUE(m_view->isLocked());
        // The copy already carries the worn picture rather than the thumbnail's, so the swap on
        // arrival does not show.
        EXPECT_EQ(copy->file(), Outfit::wornImage(2, c.kind, 1));
        expectAt(copy, finger);
        EXPECT_EQ(copy->scaleX(), 0.0f);
        // With the tap in frame T and 60 frames to a second, this is T + 11, the last frame of the
        // flight: the copy is large and the pet still bare. The item appears on the pet at T + 12
        // and the burst is found at T + 13.
        stepToFrame(tapFrame + frames(0.2) - 1);
        EXPECT_FALSE(worn->isVisible());
        EXPECT_GT(copy->scaleX(), 0.5f);
        stepFrames(1);
        EXPECT_TRUE(worn->isVisible());
        EXPECT_EQ(worn->file(), Outfit::wornImage(2, c.kind, 1));
        // The sparkle belongs to the arrival and the other sound to the tap. No spoken line
        // follows, because kQuiet keeps the draws silent.
        EXPECT_EQ(effectFilesFrom(tapFrame), (Files{"main pannel tool selection.mp3", c.sparkle}));
        stepFrames(1);
        EXPECT_TRUE(showsToolBurstAt(m_view->burstLayer(), c.target));
        EXPECT_EQ(copy->scaleX(), 0.0f) << "the flight's last step does not bring the copy back";
        // With no action left on the copy, nothing can scale it up again after it was hidden.
        EXPECT_EQ(copy->numberOfRunningActions(), 0u);
        EXPECT_EQ(effectFilesFrom(tapFrame).size(), 2u) << "the tool burst is silent";
        // Putting an item on locks for 0.4 s, twice the flight: still locked at T + 23, free at T
        // + 24.
        stepToFrame(tapFrame + frames(0.4) - 1);
        EXPECT_TRUE(m_view->isLocked());
        stepFrames(1);
        EXPECT_FALSE(m_view->isLocked());

        stepFrames(frames(0.2));
        // Item 3 goes on while item 1 is worn, which replaces it directly, without a tap to take
        // item 1 off first.
        pick(c.kind, 3);
        EXPECT_EQ(worn->file(), Outfit::wornImage(2, c.kind, 3));
        EXPECT_EQ(wardrobe().worn()[c.kind], 3);

        const uint64_t offFrame = frame() + 1;
        tapThumbnail(c.kind, 3);
        // Taking off works at once, in the tap's own frame, as there is no flight to wait for. The
        // lock is therefore shorter too, 0.2 s instead of 0.4 s.
        EXPECT_FALSE(worn->isVisible());
        EXPECT_EQ(wardrobe().worn()[c.kind], 0);
        EXPECT_EQ(copy->scaleX(), 0.0f) << "nothing flies";
        stepToFrame(offFrame + frames(0.2) - 1);
        EXPECT_TRUE(m_view->isLocked());
        stepFrames(1);
        EXPECT_FALSE(m_view->isLocked());
        EXPECT_EQ(effectFilesFrom(offFrame), Files{"main pannel tool selection.mp3"});
    }
}

TEST_F(DressUpViewTest, TheItemsOtherKindsStayAsTheyAreAndTheOutfitIsKeptPerKind) {
    // The cap slot starts empty and the other two filled, so {1, 0, 2} has to become {1, 2, 2}
    // with dress and goggles untouched.
    openDressing(4, {{1, 0, 2}}, kQuiet);
    pick(ItemKind::Cap, 2);
    EXPECT_EQ(wardrobe().worn().items, (std::array<int32_t, 3>{1, 2, 2}));
    for (const ItemKind kind : kItemKinds)
        EXPECT_TRUE(rig().worn(kind)->isVisible());
    EXPECT_EQ(rig().cap->file(), "char4_use_cap_2.png");
    EXPECT_FLOAT_EQ(rig().cap->rotation(), 210);
    EXPECT_EQ(rig().cap->position(), Vec2(-51, 94));
}

// A thumbnail running an action (flying in, or wobbling from the tap before) ignores taps; the others answer.
TEST_F(DressUpViewTest, AThumbnailStillFlyingOrWobblingIgnoresTaps) {
    open(1, {}, kQuiet);
    // Two frames into the fill, thumbnail 3 has not begun its flight but already counts as busy.
    stepToLevelFrame(kFillFrame + 2);
    m_view->ManageMultitoouch();
    tapThumbnail(ItemKind::Dress, 3);
    EXPECT_EQ(wardrobe().worn()[ItemKind::Dress], 0) << "still waiting to fly in";

    openDressing(1, {{2, 0, 0}}, kQuiet);
    // Dress 2 is worn from the start, so this first tap takes it off and sets the thumbnail
    // wobbling.
    tapThumbnail(ItemKind::Dress, 2);
    EXPECT_EQ(wardrobe().worn()[ItemKind::Dress], 0);
    // Longer than the 0.2 s lock of a take-off but shorter than the wobble, so only the
    // thumbnail's own action can refuse the next tap. Had that tap counted, dress 2 would be back
    // on.
    stepFrames(frames(0.3));
    ASSERT_FALSE(m_view->isLocked());
    tapThumbnail(ItemKind::Dress, 2);
    EXPECT_EQ(wardrobe().worn()[ItemKind::Dress], 0) << "still wobbling";
    tapThumbnail(ItemKind::Dress, 1);
    EXPECT_EQ(wardrobe().worn()[ItemKind::Dress], 1);
}

// The fill 0.1 s after the tap takes the lock on for its own 0.7 s.
TEST_F(DressUpViewTest, ACategoryTapHidesTheShownThumbnailsAndFillsItsOwnInATenthOfASecond) {
    openDressing(3, {}, kQuiet);
    const uint64_t tapFrame = frame() + 1;
    tapCategory(ItemKind::Goggles);
    EXPECT_TRUE(m_view->isLocked());
    EXPECT_EQ(wardrobe().currentCategory(), ItemKind::Goggles);
    for (int item = 1; item <= 3; ++item) {
        // The old thumbnails vanish in the tap's own frame, before the new ones come, and go back
        // to a waiting point from which they can fly in again.
        EXPECT_EQ(wardrobe().thumbnail(ItemKind::Dress, item)->scaleX(), 0.0f);
        expectAt(wardrobe().thumbnail(ItemKind::Dress, item), {39, 642});
    }
    EXPECT_EQ(wardrobe().button(ItemKind::Dress)->file(), "DressUp_dress_off.png");
    stepToFrame(tapFrame + frames(0.1));
    EXPECT_EQ(wardrobe().button(ItemKind::Goggles)->file(), "DressUp_goggle_on.png");
    // The 0.1 s wait and the fill's 0.7 s add up to 0.8 s, 48 frames: locked in the 47th after the
    // tap, free in the 48th.
    stepToFrame(tapFrame + frames(0.8) - 1);
    EXPECT_TRUE(m_view->isLocked());
    expectAt(wardrobe().thumbnail(ItemKind::Goggles, 3), {154, 245});
    stepFrames(1);
    EXPECT_FALSE(m_view->isLocked());
    // One sound for the tap, then one pop for each of the three thumbnails.
    EXPECT_EQ(effectFilesFrom(tapFrame), (Files{"main pannel tool selection.mp3", "Tool Pop up.mp3",
                                                "Tool Pop up.mp3", "Tool Pop up.mp3"}));
}

// The wobble of a tapped thumbnail outlasts the lock; a category tap then must not let it grow back.
TEST_F(DressUpViewTest, AThumbnailHiddenWhileItWobblesStaysHidden) {
    openDressing(1, {}, kQuiet);
    tapThumbnail(ItemKind::Dress, 1);
    stepFrames(frames(0.4));
    // While locked, the category tap would be refused and the checks below would say nothing about
    // hiding.
    ASSERT_FALSE(m_view->isLocked());
    tapCategory(ItemKind::Cap);
    // Long enough for a wobble left running to finish and show itself in the scale.
    stepFrames(frames(1.0));
    EXPECT_EQ(wardrobe().thumbnail(ItemKind::Dress, 1)->scaleX(), 0.0f);
    EXPECT_EQ(wardrobe().thumbnail(ItemKind::Dress, 1)->numberOfRunningActions(), 0u);
}

TEST_F(DressUpViewTest, DonePulsesOnceEveryKindWasTriedAlsoByTakingAnItemOff) {
    // The goggles worn from the start do not count as tried. Only a tap on a kind does, so Done
    // stays still after dress and cap.
    openDressing(2, {{0, 0, 1}}, kQuiet);
    pick(ItemKind::Dress, 1);
    pick(ItemKind::Cap, 1);
    stepFrames(frames(1.0));
    EXPECT_FALSE(wardrobe().allKindsTried());
    EXPECT_EQ(m_view->done()->numberOfRunningActions(), 0u);
    // Goggles 1 is already on, so this pick removes it, and that completes the three kinds.
    pick(ItemKind::Goggles, 1);
    EXPECT_EQ(wardrobe().worn()[ItemKind::Goggles], 0);
    EXPECT_TRUE(wardrobe().allKindsTried());
    EXPECT_EQ(m_view->done()->numberOfRunningActions(), 1u);
    EXPECT_GT(settingDressup->nextButton()->numberOfRunningActions(), 0u);
    EXPECT_FALSE(m_view->isScheduled("PhaseComplate"));
    // Starts at the full size and keeps the lowest scale seen over 0.4 s of frames. The dip to 0.9
    // is compared with a tolerance because it is sampled once a frame.
    float smallest = 1;
    for (uint64_t step = 0; step < frames(0.4); ++step) {
        stepFrames(1);
        smallest = std::min(smallest, m_view->done()->scaleX());
    }
    EXPECT_NEAR(smallest, 0.9f, 1e-3f);
}

// A put-on says a line when its draw mod 100, plus 1, is even; the line is the next draw's.
TEST_F(DressUpViewTest, AboutEveryOtherArrivalSaysALineOfItsKindAndATakeOffNever) {
    // The lines expected after a put-on for one random value; an empty list means that it stays
    // silent.
    struct Case {
        ItemKind kind;
        uint32_t value;
        Files lines;
    };
    // Value 1 gives 1 + 1 = 2, even, so a line is said. Value 2 gives 3 and value 100 gives 0 + 1
    // = 1, both odd, so those two cases expect none.
    const std::vector<Case> cases{
        {ItemKind::Dress, 1, {"AWESOME DRESS .mp3"}},
        {ItemKind::Dress, 11, {"AUDIO 04/WOW .mp3"}},
        {ItemKind::Dress, 13, {"TOO GOOD .mp3"}},
        {ItemKind::Cap, 1, {"STYLISH CAP .mp3"}},
        {ItemKind::Cap, 13, {"TOO GOOD .mp3"}},
        {ItemKind::Cap, 5, {"MY FAVORITE CAP .mp3"}},
        {ItemKind::Goggles, 1, {"TERRIFIC GLERES.mp3"}},
        {ItemKind::Goggles, 5, {"COOL GLERES .mp3"}},
        {ItemKind::Goggles, 2, {}},
        {ItemKind::Dress, 100, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value));
        openDressing(1, {}, {c.value});
        showCategory(c.kind);
        const uint64_t tapFrame = frame() + 1;
        tapThumbnail(c.kind, 1);
        stepFrames(frames(0.5) + 1);
        const Files heard = effectFilesFrom(tapFrame);
        // The first two sounds are the tap and the sparkle, which are skipped below. Stopping here
        // on a shorter list keeps begin() + 2 within range.
        ASSERT_GE(heard.size(), 2u);
        EXPECT_EQ(Files(heard.begin() + 2, heard.end()), c.lines);
        // The same random value is in play for the take-off, so the silence comes from the kind of
        // tap and not from a quiet draw.
        const uint64_t offFrame = frame() + 1;
        tapThumbnail(c.kind, 1);
        stepFrames(frames(0.5));
        EXPECT_EQ(effectFilesFrom(offFrame), Files{"main pannel tool selection.mp3"});
    }
}

// Done has no lock: tapped while the wardrobe comes in or fills, nothing of it may come back.
TEST_F(DressUpViewTest, DoneDuringTheWardrobesComingPutsItAwayForGoodAndStillOpensPreviousAndShare) {
    // The four frames fall before the wardrobe moves, while it slides in, just after the fill
    // starts, and well into the fill.
    for (const uint64_t doneFrame : {uint64_t{10}, kComeFrame + 20, kFillFrame + 3, kFillFrame + 20}) {
        SCOPED_TRACE("done in frame " + std::to_string(doneFrame));
        open(1, {}, kQuiet);
        stepToLevelFrame(doneFrame - 1);
        tap(m_view->done()->position());
        // Runs past the 2.2 s at which the entrance would have ended, so any step of it still
        // pending would have brought something back by now.
        stepFrames(frames(3.0));
        for (const ItemKind kind : kItemKinds) {
            expectAt(wardrobe().button(kind), {100000, 100000});
            for (int item = 1; item <= 3; ++item)
                EXPECT_EQ(wardrobe().thumbnail(kind, item)->scaleX(), 0.0f);
        }
        expectAt(wardrobe().panelOfItems(), {100000, 100000});
        expectAt(wardrobe().panelOfCategories(), {100000, 100000});
        // Putting the wardrobe away must not drop the unlock that its entrance would have led to.
        // Previous waits for the lock, and the child could not leave by it otherwise.
        EXPECT_FALSE(m_view->isLocked());
        tap(m_view->previous()->position());
        EXPECT_EQ(lastReplacement(), "Charecter_Selection");
        // Lets the 1.5 s fade of the previous button run out before the next case opens the scene.
        stepFrames(frames(1.5));
    }
}

}  // namespace
