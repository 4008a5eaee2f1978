#pragma once

#include <array>
#include <cstdint>

#include "core/ScopedGlobal.h"
#include "engine/core/Vec2.h"
#include "levels/common/LevelLayer.h"
#include "levels/common/TouchLock.h"

namespace engine {
class Layer;
class MenuItemImage;
class Node;
class Scene;
class Sprite;
}  // namespace engine
class CardStickerPanel;
class CardTextStyle;
class HintAnimation;
class ParticleSetup;

// Level 1, the invitation card: the child turns the card through five pictures, cycles its text through
// five styles and drags stickers from a six-page panel onto it. A picture, a text and a sticker on the
// card complete the level. Every node below is a child of the layer (or of one of its panels), which owns
// it; the fields only look at them. Card_particle points at this level's burst layer while it lives.
class Card_View : public LevelLayer {
public:
    Card_View();

    // A new scene holding one Card_View.
    static engine::Scene* scene();
    // Null when the layer cannot be built.
    static Card_View* create();
    bool init() override;

    // Timer callbacks.
    void ManageMultitouch();
    void PhaseComplate();
    void first_vocal();
    void SetText();
    void AppriciationSND();
    void FullScreenParticle();
    // The sticker panel's previous-page, next-page and close buttons.
    void main_nextPre(engine::MenuItemImage* item);
    // Parks every text style; the next text tap shows the first again.
    void textoutoffscreen();

    [[nodiscard]] engine::Sprite* card() const { return m_card; }
    [[nodiscard]] engine::Layer* mainPanel() const { return m_mainPanel; }
    [[nodiscard]] engine::Sprite* cardButton() const { return m_cardButton; }
    [[nodiscard]] engine::Sprite* textButton() const { return m_textButton; }
    [[nodiscard]] engine::Sprite* stickerButton() const { return m_stickerButton; }
    // style 1 to 5.
    [[nodiscard]] CardTextStyle* textStyle(int style) const;
    [[nodiscard]] CardStickerPanel* stickerPanel() const { return m_stickerPanel; }
    [[nodiscard]] HintAnimation* hint() const { return m_hint; }
    [[nodiscard]] bool isStickerPanelOpen() const { return m_stickerPanelOpen; }
    [[nodiscard]] bool isTouchLocked() const { return m_touchLock.isLocked(); }
    [[nodiscard]] bool isMovingSticker() const { return m_movingSticker; }
    [[nodiscard]] int32_t selectedSticker() const { return m_selectedSticker; }
    [[nodiscard]] int32_t cardIndex() const { return m_cardIndex; }
    [[nodiscard]] int32_t nextStyle() const { return m_nextStyle; }
    [[nodiscard]] int32_t stickerCount() const { return m_stickerCount; }
    [[nodiscard]] bool isCardChosen() const { return m_cardChosen; }
    [[nodiscard]] bool isTextChosen() const { return m_textChosen; }
    [[nodiscard]] bool isStickerPlaced() const { return m_stickerPlaced; }
    // The sticker tagged tag (0 to stickerCount() - 1); null when there is none.
    [[nodiscard]] engine::Sprite* sticker(int32_t tag) const;

private:
    void addCard();
    void addMainPanel();
    void addTextStyles();
    void addStickerPanel();

    bool touchBegan(engine::Vec2 point) override;
    void touchMoved(engine::Vec2 point) override;
    void touchEnded(engine::Vec2 point) override;
    void takeStickerAt(engine::Vec2 point);
    void pressButtonAt(engine::Vec2 point);
    void pickStickerAt(engine::Vec2 point);
    void chooseCard();
    void chooseText();
    void openStickerPanel();
    void closeStickerPanel(engine::MenuItemImage* closeButton);
    void removeStickers();
    void endStickerDrag();
    [[nodiscard]] bool isMainPanelInPlace() const;
    [[nodiscard]] static bool isAnswering(const engine::Node* button, engine::Vec2 point);
    // A one-in-two chance of an appreciation line after delay.
    void rollAppreciation(float delay);
    // A sound of the layer's own, after delay and cut after a second.
    void playAfter(float delay, const char* file);

    engine::Sprite* m_background = nullptr;
    HintAnimation* m_hint = nullptr;
    ScopedGlobal<ParticleSetup> m_particles;  // a child, kept in Card_particle
    bool m_dragHintShown = false;
    bool m_cardChosen = false;
    bool m_textChosen = false;
    bool m_stickerPlaced = false;
    int32_t m_cardIndex = 0;  // 1 to 5 once chosen
    int32_t m_nextStyle = 1;
    int32_t m_stickerCount = 0;  // the stickers since the last card change, tagged 0 to count - 1
    bool m_movingSticker = false;
    int32_t m_selectedSticker = 0;
    engine::Sprite* m_card = nullptr;
    engine::Layer* m_mainPanel = nullptr;
    engine::Sprite* m_cardButton = nullptr;  // children of the main panel
    engine::Sprite* m_textButton = nullptr;
    engine::Sprite* m_stickerButton = nullptr;
    std::array<CardTextStyle*, 5> m_textStyles{};
    bool m_stickerPanelOpen = false;
    CardStickerPanel* m_stickerPanel = nullptr;
    TouchLock m_touchLock;  // while set, the buttons and thumbnails ignore touches
};
