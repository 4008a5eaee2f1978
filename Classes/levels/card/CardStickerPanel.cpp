#include "levels/card/CardStickerPanel.h"

#include <string>

#include "core/Layout.h"
#include "engine/actions/ScaleTo.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "kit/GameKit.h"
#include "kit/MyEffect.h"

namespace {

constexpr int kMenuZOrder = 210;
constexpr uint8_t kDimmed = 150;
constexpr uint8_t kLit = 255;
// The panel's rows sit this many points above their design places, added after the scaling.
constexpr float kRowRaise = 107;

engine::Vec2 raised(float designX, float designY) {
    return {designX * Layout::sx(), designY * Layout::sy() + kRowRaise};
}

engine::MenuItemImage* pageButton(const char* file, int tag) {
    engine::MenuItemImage* button = engine::MenuItemImage::create(file, file);
    button->setScaleX(Layout::sx());
    button->setScaleY(Layout::sy());
    button->setTag(tag);
    return button;
}

}  // namespace

CardStickerPanel* CardStickerPanel::create(const engine::MenuItemImage::Callback& onButton) {
    CardStickerPanel* panel = engine::createAutoreleased<CardStickerPanel>();
    if (panel)
        for (engine::MenuItemImage* button : {panel->m_previousPage, panel->m_nextPage, panel->m_close})
            button->setCallback(onButton);
    return panel;
}

bool CardStickerPanel::init() {
    if (!Layer::init())
        return false;
    setContentSize({1024 * Layout::sx(), 300 * Layout::sy()});
    m_frame = engine::Sprite::create("card_panel.png");
    m_frame->setScaleX(Layout::sx());
    m_frame->setScaleY(Layout::sy());
    m_frame->setPosition(raised(513, 74));
    addChild(m_frame);
    addPageButtons();
    addThumbnails();
    addCloseButton();
    return true;
}

void CardStickerPanel::addPageButtons() {
    m_previousPage = pageButton("card_Pre.png", kPreviousPageTag);
    // Page 0 has nothing before it. showPreviousPage() tests for full opacity, so dimming also
    // disables the button.
    m_previousPage->setOpacity(kDimmed);
    m_nextPage = pageButton("card_next.png", kNextPageTag);
    engine::Menu* menu = engine::Menu::create({m_previousPage, m_nextPage});
    menu->setPosition(raised(511, 74));
    addChild(menu, kMenuZOrder);
    menu->alignItemsHorizontallyWithPadding(835 * Layout::sx());
}

void CardStickerPanel::addThumbnails() {
    m_slots = {raised(175, 76), raised(343, 79), raised(520, 81), raised(674, 81), raised(826, 83)};
    for (int number = 0; number < kThumbnails; ++number) {
        engine::Sprite* thumbnail =
            engine::Sprite::create("card_thum_sticker_" + std::to_string(number + 1) + ".png");
        thumbnail->setScale(0);
        // The remainder picks the slot: thumbnail 7 lies in slot 2 of page 1, on top of thumbnails
        // 2, 12, 17, 22 and 27, told apart only by scale.
        thumbnail->setPosition(m_slots.at(static_cast<size_t>(number % kPerPage)));
        addChild(thumbnail);
        m_thumbnails.at(static_cast<size_t>(number)) = thumbnail;
    }
    // The first page appears at full size without the growing animation.
    for (int number = m_pageFirst; number < m_pageEnd; ++number) {
        thumbnail(number)->setScaleX(Layout::sx());
        thumbnail(number)->setScaleY(Layout::sy());
    }
}

void CardStickerPanel::addCloseButton() {
    m_close = engine::MenuItemImage::create("card_close.png", "card_close.png");
    m_close->setScale(Layout::sbar());
    m_close->setPosition(raised(931, 140));
    m_close->setTag(kCloseTag);
    engine::Menu* menu = engine::Menu::create({m_close});
    menu->setPosition(0, 0);
    addChild(menu, kMenuZOrder);
}

void CardStickerPanel::showPreviousPage() {
    if (m_previousPage->opacity() != kLit || m_page <= 0)
        return;
    turnPage(-1, m_previousPage, m_nextPage);
    if (m_page <= 0)
        m_previousPage->setOpacity(kDimmed);
}

void CardStickerPanel::showNextPage() {
    if (m_nextPage->opacity() != kLit || m_page >= kLastPage)
        return;
    turnPage(1, m_nextPage, m_previousPage);
    // Tested after the turn: going from page 4 to 5 reaches kLastPage (30 / 5 - 1), so the button
    // dims at once.
    if (m_page >= kLastPage)
        m_nextPage->setOpacity(kDimmed);
}

void CardStickerPanel::turnPage(int step, engine::MenuItemImage* pressed, engine::MenuItemImage* other) {
    GameKit(engine()).playEffect("Other button.mp3");
    m_page += step;
    MyEffect::SimpleJelly(pressed, 0.1f, 0.1f);
    other->setOpacity(kLit);
    scalePage(0, 0);
    m_pageFirst += step * kPerPage;
    m_pageEnd += step * kPerPage;
    scalePage(Layout::sx(), Layout::sy());
}

void CardStickerPanel::scalePage(float scaleX, float scaleY) {
    for (int number = m_pageFirst; number < m_pageEnd; ++number)
        thumbnail(number)->runAction(engine::ScaleTo::create(0.2f, scaleX, scaleY));
}

engine::Sprite* CardStickerPanel::thumbnail(int number) const {
    return m_thumbnails.at(static_cast<size_t>(number));
}
