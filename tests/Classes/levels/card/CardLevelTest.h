#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Classes/levels/LevelTest.h"
#include "core/Globals.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "engine/services/PlistValue.h"
#include "engine/services/PropertyList.h"
#include "levels/card/CardStickerPanel.h"
#include "levels/card/Card_View.h"

namespace card_testing {

using ::frames;
using ::PlayedEffect;

// Where the three buttons of the main panel rest, in the layer's points.
inline const engine::Vec2 kCardButton{276, 181};
inline const engine::Vec2 kTextButton{508, 181};
inline const engine::Vec2 kStickerButton{738, 181};
// A dragged sticker is drawn this far above the finger (the wide-screen layout).
inline constexpr float kLift = 100;
// Odd rolls: no appreciation line, so only the sounds a test looks for are heard.
inline const std::vector<uint32_t> kNoAppreciation{0};

// A screen of level 1 with the pack's localized texts: the game's launch loads them, a bare test does not.
template <typename Screen>
class LocalizedLevelTest : public LevelTest<Screen> {
protected:
    LocalizedLevelTest() : m_table(engine::PropertyList::readFile("MultiLanguage.plist")) {
        m_launchTable = towerPositions;
        towerPositions = &m_table;
    }
    ~LocalizedLevelTest() override { towerPositions = m_launchTable; }

    [[nodiscard]] static std::string englishOf(const char* key) {
        return towerPositions->at(key).at(13).text();
    }

    // Both screens of the level: the back key, now, stops every effect and leaves for the level selection
    // through a fade of 1 s.
    void expectBackKeyLeavesForTheLevelSelection() {
        this->m_events.clear();
        this->queueBackKey();
        this->stepFrames(1);
        EXPECT_EQ(this->soundCalls(), std::vector<std::string>{"effects:stop_all"});
        EXPECT_EQ(this->replacements(), std::vector<std::string>{"Level_Selection"});
        EXPECT_DOUBLE_EQ(this->lastFade(), 1.0);
    }

private:
    engine::PlistValue m_table;
    engine::PlistValue* m_launchTable = nullptr;  // the table before this test's own
};

// The invitation card, with the ways a child gets a card, a text and stickers onto it.
class CardLevelTest : public LocalizedLevelTest<Card_View> {
protected:
    CardStickerPanel& panel() const { return *m_view->stickerPanel(); }

    // The middle of a node of the panels, in the layer's points.
    [[nodiscard]] engine::Vec2 pointOf(const engine::Node& node) const {
        return m_view->convertToNodeSpace(node.parent()->convertToWorldSpace(node.position()));
    }
    void tapNode(const engine::Node& node) { tap(pointOf(node)); }

    // Each waits until the buttons answer again (lock and wobble over) and the choice's sound has started.
    void chooseCard() {
        tap(kCardButton);
        stepFrames(frames(0.7));
    }
    void chooseText() {
        tap(kTextButton);
        stepFrames(frames(0.6));
    }
    // Until the panel is in place and the thumbnails answer.
    void openStickerPanel() {
        tap(kStickerButton);
        stepFrames(frames(1.1));
    }
    // Until the main panel is back in place.
    void closeStickerPanel() {
        tapNode(*panel().closeButton());
        stepFrames(frames(1.1));
    }
    // From thumbnail (0 to 4 of the page shown) until the sticker's middle is at centre.
    void dragStickerTo(int thumbnail, engine::Vec2 centre) {
        drag(pointOf(*panel().thumbnail(panel().pageFirst() + thumbnail)), {centre.x, centre.y - kLift});
    }
    // A card, the panel open, and a sticker from the first thumbnail at centre.
    void startWithStickerAt(engine::Vec2 centre, std::vector<uint32_t> randomValues = kNoAppreciation) {
        startLevel(std::move(randomValues));
        stepFrames(1);
        chooseCard();
        openStickerPanel();
        dragStickerTo(0, centre);
    }
};

}  // namespace card_testing
