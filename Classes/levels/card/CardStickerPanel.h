#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Vec2.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"

namespace engine {
class Sprite;
}

// The sticker panel of the invitation card: its frame, the previous-page, next-page and close buttons,
// and thirty sticker thumbnails shown five to a page over six pages. The three buttons hand themselves
// to the callback given at creation; turning the pages is the panel's own. Every node is a child of the
// panel (the buttons of its two menus), which owns it.
class CardStickerPanel : public engine::Layer {
public:
    static constexpr int kPreviousPageTag = 5;
    static constexpr int kNextPageTag = 6;
    static constexpr int kCloseTag = 7;
    static constexpr int kThumbnails = 30;
    static constexpr int kPerPage = 5;
    static constexpr int kLastPage = kThumbnails / kPerPage - 1;

    // Null when the layer cannot be built.
    static CardStickerPanel* create(const engine::MenuItemImage::Callback& onButton);
    // The panel's nodes; create() hands the buttons their callback after.
    bool init() override;

    // Each only while its button is not dimmed and there is a page that way; a button dims at the end.
    void showPreviousPage();
    void showNextPage();

    [[nodiscard]] int32_t page() const { return m_page; }
    [[nodiscard]] int32_t pageFirst() const { return m_pageFirst; }
    [[nodiscard]] int32_t pageEnd() const { return m_pageEnd; }
    // number 0 to kThumbnails - 1.
    [[nodiscard]] engine::Sprite* thumbnail(int number) const;
    [[nodiscard]] engine::MenuItemImage* previousPageButton() const { return m_previousPage; }
    [[nodiscard]] engine::MenuItemImage* nextPageButton() const { return m_nextPage; }
    [[nodiscard]] engine::MenuItemImage* closeButton() const { return m_close; }

private:
    void addPageButtons();
    void addThumbnails();
    void addCloseButton();
    void turnPage(int step, engine::MenuItemImage* pressed, engine::MenuItemImage* other);
    // The page shown grows to full scale (or shrinks away) in 0.2 s.
    void scalePage(float scaleX, float scaleY);

    engine::Sprite* m_frame = nullptr;
    engine::MenuItemImage* m_previousPage = nullptr;
    engine::MenuItemImage* m_nextPage = nullptr;
    engine::MenuItemImage* m_close = nullptr;
    std::array<engine::Sprite*, kThumbnails> m_thumbnails{};
    std::array<engine::Vec2, kPerPage> m_slots{};
    int32_t m_page = 0;
    int32_t m_pageFirst = 0;
    int32_t m_pageEnd = kPerPage;  // one past the last thumbnail of the page
};
