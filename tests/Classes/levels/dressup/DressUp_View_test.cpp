#include "levels/dressup/DressUp_View.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "DressUpViewTest.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/RenderTarget.h"
#include "engine/scene/Sprite.h"
#include "kit/ParticleSetup.h"
#include "levels/dressup/Charecter_Selection.h"
#include "menus/SettingPanel.h"

namespace {

using dressup_testing::DressUpViewTest;
using dressup_testing::kQuiet;
using dressup_testing::kUnlockFrame;
using engine::Vec2;
using Files = std::vector<std::string>;

// Put-away nodes are parked here rather than removed, and the tests compare with exact equality,
// so the scene has to use this very point.
constexpr Vec2 kOffScreen{100000, 100000};

class DressUpSceneTest : public DressUpViewTest {
protected:
    // The position is read at the moment of the tap. Once Done has been used the button sits at
    // kOffScreen, so a second call taps out there and not where the button used to be.
    void tapDone() { tap(m_view->done()->position()); }
    // Unfolds the setting panel and waits until its row takes taps.
    void unfoldPanel() {
        // Item 0 is the one that unfolds the row; the other items can be tapped only after that.
        GameTest::tap(*settingDressup->panelItem(0));
        stepFrames(frames(2.0) + 1);
    }
    // The images the last off-screen picture shows (the parked setting panel is drawn far outside it).
    [[nodiscard]] std::set<std::string> capturedImages() const {
        // A set folds repeated draws of one image together, so count() gives 1 for shown and 0 for
        // absent, however often the image was drawn.
        std::set<std::string> names;
        for (const engine::DrawCommand& command : m_renderer->lastOffscreen().commands())
            if (const auto* quad = std::get_if<engine::TexturedQuad>(&command); quad && quad->image) {
                // An image counts as shown when its transformed middle lies in the 1024 by 768
                // picture. One that only pokes in from the edge, with its middle outside, is left
                // out.
                const Vec2 middle = quad->transform.apply({quad->size.width / 2, quad->size.height / 2});
                if (engine::Rect(0, 0, 1024, 768).containsPoint(middle))
                    names.insert(quad->image->name());
            }
        return names;
    }
    // Gives the first matching quad in draw order, without the picture-bounds check of
    // capturedImages, or null when the image was not drawn. The pointer leads into the last
    // off-screen command list, so use it before another picture is taken.
    [[nodiscard]] const engine::TexturedQuad* capturedQuadOf(const std::string& image) const {
        for (const engine::DrawCommand& command : m_renderer->lastOffscreen().commands())
            if (const auto* quad = std::get_if<engine::TexturedQuad>(&command);
                quad && quad->image && quad->image->name() == image)
                return quad;
        return nullptr;
    }
};

TEST_F(DressUpSceneTest, OpensLockedWithDoneAndPreviousAndThePanelWithoutItsOwnPreviousAndNext) {
    // The empty braces stand for a pet with no stored outfit, and kQuiet feeds the random draws so
    // that no spoken line mixes into the expected sounds.
    open(2, {}, kQuiet);
    EXPECT_EQ(soundCalls().front(), "effects:stop_all");
    EXPECT_EQ(effectFilesFrom(0), Files{"TIME TO DRESS UP .mp3"});
    EXPECT_TRUE(m_view->isLocked());
    EXPECT_FLOAT_EQ(m_view->scaleX(), 0.8f);
    EXPECT_EQ(m_view->done()->position(), Vec2(1054, 713));
    EXPECT_EQ(m_view->previous()->position(), Vec2(703, 713));
    EXPECT_EQ(m_view->home()->position(), kOffScreen);
    EXPECT_EQ(m_view->share()->position(), kOffScreen);
    EXPECT_EQ(settingDressup->parent(), m_view);
    EXPECT_EQ(settingDressup->previousButton()->position(), kOffScreen);
    EXPECT_EQ(settingDressup->nextButton()->position(), kOffScreen);
}

TEST_F(DressUpSceneTest, DoneBeforeAnythingWasChosenOffersHomeShareAndPreviousWithALineAndABurst) {
    struct Case {
        uint32_t random;
        const char* line;
    };
    for (const Case& c : {Case{0, "WOW YOU LOOK SO PRETTY NOW .mp3"},
                          Case{1, "YOU TOTTALY READY FOR THE PARTY LET'S ROCK .mp3"}}) {
        SCOPED_TRACE(c.line);
        // The stored outfit is dress 2, no cap and goggles 1, which gives both a worn and an empty
        // kind to check after Done. The single random value selects the spoken line.
        openDressing(3, {{2, 0, 1}}, {c.random});
        stepFrames(frames(1.0));
        // Taken before the tap, because the tap itself steps into this frame.
        const uint64_t doneFrame = frame() + 1;
        tapDone();
        expectAt(m_view->home(), {3, 713});
        expectAt(m_view->share(), {99, 713});
        expectAt(m_view->previous(), {3, 620});
        EXPECT_EQ(m_view->done()->position(), kOffScreen);
        EXPECT_EQ(settingDressup->position(), kOffScreen);
        EXPECT_EQ(wardrobe().button(ItemKind::Dress)->position(), kOffScreen);
        EXPECT_GT(m_view->home()->numberOfRunningActions(), 0u);
        stepFrames(frames(1.5));
        // Whole-list equality fixes order and timing together: the button sound in the tap's own
        // frame, the line one frame past 0.4 s, the burst at 0.5 s. Any further sound within the
        // 1.5 s stepped would fail the test.
        const std::vector<PlayedEffect> heard{{doneFrame, "Other button.mp3"},
                                              {doneFrame + frames(0.4) + 1, c.line},
                                              {doneFrame + frames(0.5), "particle 2.mp3"}};
        EXPECT_EQ(effectsFrom(doneFrame), heard);
        EXPECT_EQ(m_view->burstLayer().children().size(), 1u);
        EXPECT_EQ(wardrobe().worn().items, (std::array<int32_t, 3>{2, 0, 1}))
            << "the pet keeps what it came in";
        EXPECT_TRUE(rig().dress->isVisible());
        EXPECT_FALSE(rig().cap->isVisible());
        EXPECT_FALSE(m_view->isLocked());
        stepFrames(frames(3.0));
    }
}

TEST_F(DressUpSceneTest, PreviousWaitsForTheWardrobeAndForASecondAfterAShare) {
    open(1, {}, kQuiet);
    // Stopping one frame short makes the tap land in kUnlockFrame itself. Taps come before the
    // frame's timers, so the lock still holds for it.
    stepToLevelFrame(kUnlockFrame - 1);
    tap(m_view->previous()->position());
    ASSERT_TRUE(replacements().empty()) << "still locked";
    // Share is off screen until Done has been tapped, so Done has to come first.
    tapDone();
    stepFrames(frames(1.0));
    tap(m_view->share()->position());
    // The lock lifts in the frame a second after the share's, after that frame's taps.
    stepFrames(frames(1.0) - 1);
    // With the share tapped in frame S and 60 frames to a second, the step above ends at S + 59.
    // This tap lands in S + 60 and is refused, and the identical one after it lands in S + 61 and
    // leaves.
    tap(m_view->previous()->position());
    EXPECT_TRUE(replacements().empty()) << "locked by the share";
    tap(m_view->previous()->position());
    EXPECT_EQ(replacements(), std::vector<std::string>{"Charecter_Selection"});
    EXPECT_DOUBLE_EQ(lastFade(), 1.5);
    EXPECT_FALSE(m_view->isTouchEnabled());
    // The share took a picture, so its save is completed before the test ends.
    engine::RenderTarget::finishPendingSave();
}

TEST_F(DressUpSceneTest, ShareDrawsThePetWithoutTheButtonsAndHandsItToTheHostASecondLater) {
    openDressing(4, {{1, 1, 1}}, kQuiet);
    tapDone();
    stepFrames(frames(1.0));
    const uint64_t shareFrame = frame() + 1;
    tap(m_view->share()->position());
    // The tap has already stepped into shareFrame, so this is the plain 0.2 s wait, 12 frames at
    // 60 a second. The 30 passed below is only the limit for the search.
    const int untilCapture = static_cast<int>(shareFrame + frames(0.2) - frame());
    EXPECT_EQ(framesUntil("capture", 30), untilCapture);
    const std::vector<std::string> captured = fieldOfAll<std::string>("capture", "file");
    ASSERT_EQ(captured.size(), 1u);
    EXPECT_EQ(captured[0], m_engine.files().writablePath("Image_Save.png"));
    const std::set<std::string> drawn = capturedImages();
    for (const char* button : {"stting_Done.png", "Setting_2_1.png", "Setting_5_1.png", "stting_Pre.png"})
        EXPECT_EQ(drawn.count(button), 0u) << button;
    for (const char* shown : {"DressUp_ipad_background.png", "char4_use_dress_1.png", "char4_use_cap_1.png"})
        EXPECT_EQ(drawn.count(shown), 1u) << shown;
    // Drawn at scale 1: the widened background is 1.5 wide, not 0.8 of it.
    ASSERT_NE(capturedQuadOf("DressUp_ipad_background.png"), nullptr);
    // Had the view's own 0.8 scale gone into the picture, this entry would read 1.5 * 0.8 = 1.2.
    // The next check shows that the view on screen is back at 0.8 after the capture.
    EXPECT_FLOAT_EQ(capturedQuadOf("DressUp_ipad_background.png")->transform.a, 1.5f);
    EXPECT_FLOAT_EQ(m_view->scaleX(), 0.8f);
    // The buttons are hidden only for the picture, so they must be visible again as soon as it is
    // taken.
    for (const engine::Sprite* button : {m_view->done(), m_view->home(), m_view->share(), m_view->previous()})
        EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(effectFilesFrom(shareFrame), (Files{"Other button.mp3", "Other button.mp3"}));
    // Counted from the capture and not from the tap: 61 frames here, after the 12 that led to the
    // capture.
    EXPECT_EQ(framesUntil("host", 100), 61);
    EXPECT_EQ(fieldOfAll<std::string>("host", "arg"), std::vector<std::string>{"Image_Save.png"});

    // Stops so that the tap lands in shareFrame + 179, the last frame before the 3 s are over. The
    // half second stepped afterwards is longer than the 0.2 s capture delay, so an accepted share
    // would have shown up as a second capture.
    stepToFrame(shareFrame + frames(3.0) - 2);
    tap(m_view->share()->position());
    stepFrames(frames(0.5));
    EXPECT_EQ(eventsOfKind("capture").size(), 1u) << "a second share within 3 s is ignored";
    // This one lands in shareFrame + 210, past the 3 s, and is accepted.
    tap(m_view->share()->position());
    stepFrames(frames(0.5));
    EXPECT_EQ(eventsOfKind("capture").size(), 2u);
    engine::RenderTarget::finishPendingSave();
}

TEST_F(DressUpSceneTest, ThePanelsCaptureLeavesTheWardrobeAndTheButtonsOut) {
    Selected_Level = 4;
    openDressing(2, {}, kQuiet);
    unfoldPanel();
    // Item 4 takes its picture within the tap's frame, so the draw list can be read at once,
    // without the wait a share needs.
    GameTest::tap(*settingDressup->panelItem(4));
    const std::set<std::string> drawn = capturedImages();
    for (const char* hidden :
         {"stting_Done.png", "stting_Pre.png", "DressUp_panel.png", "DressUp_dress_on.png",
          "DressUp_cap_off.png", "char2_thum_dress_1.png", "Setting_1_1.png"})
        EXPECT_EQ(drawn.count(hidden), 0u) << hidden;
    EXPECT_EQ(drawn.count("DressUp_Charecter2_body.png"), 1u);
    // The thumbnail and the button missing from the picture are visible again on screen, so hiding
    // them must be undone.
    EXPECT_TRUE(wardrobe().thumbnail(ItemKind::Dress, 1)->isVisible());
    EXPECT_TRUE(m_view->done()->isVisible());
    engine::RenderTarget::finishPendingSave();
}

// Home, previous and the panel's level selection keep the outfit for the next visit; the back key does not.
TEST_F(DressUpSceneTest, TheOutfitIsStoredWhenTheChildLeavesByHomePreviousOrThePanelButNotByTheBackKey) {
    // One way out of the scene: the steps that leave, the scene and fade they must lead to, and
    // whether the outfit is kept.
    struct Way {
        const char* name;
        std::function<void()> leave;
        const char* scene;
        double fade;
        bool stores;
    };
    const std::vector<Way> ways{
        {"home",
         [this] {
             // Home is parked off screen until Done brings it in.
             tapDone();
             tap(m_view->home()->position());
         },
         "Level_Selection", 1.0, true},
        {"previous", [this] { tap(m_view->previous()->position()); }, "Charecter_Selection", 1.5, true},
        {"panel",
         [this] {
             unfoldPanel();
             GameTest::tap(*settingDressup->panelItem(1));
         },
         "Level_Selection", 1.5, true},
        {"back key",
         [this] {
             queueBackKey();
             stepFrames(1);
         },
         "Charecter_Selection", 1.0, false},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Selected_Level = 4;
        openDressing(3, {{1, 0, 0}}, kQuiet);
        // From {1, 0, 0} the cap makes it {1, 2, 0}. Picking the dress already worn takes it off,
        // leaving {0, 2, 0}, so the stored result differs from the starting outfit in two places.
        pick(ItemKind::Cap, 2);
        pick(ItemKind::Dress, 1);
        // The replacements pile up over the loop, so each way is measured against the count just
        // before it. The assertion below also keeps lastReplacement from reporting the previous
        // way's scene.
        const size_t before = replacements().size();
        way.leave();
        ASSERT_EQ(replacements().size(), before + 1);
        EXPECT_EQ(lastReplacement(), way.scene);
        EXPECT_DOUBLE_EQ(lastFade(), way.fade);
        const Outfit expected = way.stores ? Outfit{{0, 2, 0}} : Outfit{{1, 0, 0}};
        EXPECT_EQ(Outfit::stored(3).items, expected.items);
        // Storing pet 3's outfit must not spill into another pet's.
        for (int other : {1, 2, 4})
            EXPECT_EQ(Outfit::stored(other).items, Outfit{}.items);
        // Outlasts the longest fade in the table, 1.5 s, before the next case opens its scene.
        stepFrames(frames(2.0));
    }
}

TEST_F(DressUpSceneTest, TheSelectionAfterPreviousShowsThePetInWhatItWasDressedIn) {
    openDressing(3, {}, kQuiet);
    pick(ItemKind::Dress, 3);
    pick(ItemKind::Goggles, 2);
    tap(m_view->previous()->position());
    stepFrames(frames(1.0));
    auto* selection = running<Charecter_Selection>();
    ASSERT_NE(selection, nullptr);
    const CharacterRig& dressed = selection->rig(3);
    // Scaled to nothing because a chosen dress replaces the default one.
    EXPECT_EQ(dressed.defaultDress->scaleX(), 0.0f);
    EXPECT_EQ(dressed.dress->file(), "char3_use_dress_3.png");
    EXPECT_EQ(dressed.goggles->file(), "char3_use_goggles_2.png");
    // The selection's rig has no cap sprite at all when none is worn, while the dressing scene
    // keeps one and makes it invisible. Code that shares the rig has to check for null.
    EXPECT_EQ(dressed.cap, nullptr);
}

// Opened on its own (no pet was chosen), the scene dresses pet 1 and keeps its outfit as pet 1's.
TEST_F(DressUpSceneTest, WithNoPetChosenItDressesPetOne) {
    // Pet 0 stands for no choice. The checks cover the pet's pictures, the thumbnails and the
    // stored outfit, which must all agree on pet 1.
    openDressing(0, {}, kQuiet);
    EXPECT_EQ(m_view->character(), 1);
    EXPECT_EQ(rig().body->file(), "DressUp_Charecter1_body.png");
    EXPECT_EQ(wardrobe().thumbnail(ItemKind::Cap, 1)->file(), "char1_thum_cap_1.png");
    pick(ItemKind::Dress, 2);
    tapDone();
    tap(m_view->home()->position());
    EXPECT_EQ(Outfit::stored(1).items, (std::array<int32_t, 3>{2, 0, 0}));
}

}  // namespace
