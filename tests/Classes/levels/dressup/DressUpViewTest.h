#pragma once

#include <vector>

#include "DressUpLevelTest.h"
#include "engine/scene/Sprite.h"
#include "levels/dressup/DressUp_View.h"
#include "levels/dressup/Wardrobe.h"

namespace dressup_testing {

// The wardrobe comes in 0.5 s after the scene is built, fills 1.0 s later and first answers 0.7 s after.
inline constexpr uint64_t kComeFrame = 30;
inline constexpr uint64_t kFillFrame = 90;
inline constexpr uint64_t kUnlockFrame = 132;
// Random values that let no put-on say a line (mod 100 is even) and draw Happy every second.
inline const std::vector<uint32_t> kQuiet{0};

// The dress-up of one pet, with taps on the wardrobe as the child gives them.
class DressUpViewTest : public DressUpLevelTest<DressUp_View> {
protected:
    // A scene that follows another in the same test starts running a frame later; levelFrame() counts
    // from where this one did.
    void open(int character, const Outfit& arrivedIn, std::vector<uint32_t> randomValues) {
        Selected_Char = character;
        arrivedIn.store(character);
        startLevel(std::move(randomValues));
        if (director().runningScene() != m_view->parent())
            stepFrames(1);
        m_origin = frame();
    }
    // Open, and wait until the wardrobe takes taps.
    void openDressing(int character, const Outfit& arrivedIn, std::vector<uint32_t> randomValues) {
        open(character, arrivedIn, std::move(randomValues));
        stepToLevelFrame(kUnlockFrame);
    }
    [[nodiscard]] uint64_t levelFrame() { return frame() - m_origin; }
    void stepToLevelFrame(uint64_t target) { stepToFrame(m_origin + target); }
    Wardrobe& wardrobe() { return m_view->wardrobe(); }
    void tapCategory(ItemKind kind) { tap(wardrobe().button(kind)->position()); }
    void tapThumbnail(ItemKind kind, int item) { tap(wardrobe().thumbnail(kind, item)->position()); }
    // The kind's thumbnails in their slots, taking taps: the fill 0.1 s after the tap locks for 0.7 s more.
    void showCategory(ItemKind kind) {
        if (wardrobe().currentCategory() == kind)
            return;
        tapCategory(kind);
        stepFrames(frames(0.8));
    }
    // The item tapped and arrived, and the thumbnail done wobbling.
    void pick(ItemKind kind, int item) {
        showCategory(kind);
        tapThumbnail(kind, item);
        stepFrames(frames(0.5) + 1);
    }
    [[nodiscard]] const CharacterRig& rig() const { return m_view->characterRig(); }

    uint64_t m_origin = 0;
};

}  // namespace dressup_testing
