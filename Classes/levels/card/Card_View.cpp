#include "levels/card/Card_View.h"

#include <string>

#include "core/Globals.h"
#include "core/Layout.h"
#include "engine/Engine.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBackInOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "kit/HintAnimation.h"
#include "kit/ImageChange.h"
#include "kit/MyEffect.h"
#include "kit/NodeDrag.h"
#include "kit/ParticleSetup.h"
#include "kit/SoundAction.h"
#include "levels/card/CardStickerPanel.h"
#include "levels/card/CardTextStyle.h"
#include "menus/SettingPanel.h"

namespace {

// Where a node waits while it must be out of reach.
constexpr engine::Vec2 kOffScreen{100000, 100000};
// From back to front: texts and dropped stickers at 2, panels at 10, a newly taken sticker at 15,
// the dragged one at 16, particles and hints at 1000. A dragged sticker thus passes over the
// panels, and a dropped one lies beneath them.
constexpr int kAuxiliaryZOrder = 1000;
constexpr int kPanelZOrder = 10;
constexpr int kTextStyleZOrder = 2;
constexpr int kTakenStickerZOrder = 15;
constexpr int kDraggedStickerZOrder = 16;
constexpr int kDroppedStickerZOrder = 2;
constexpr int kCards = 5;
constexpr uint8_t kDimmed = 150;
constexpr uint8_t kLit = 255;
constexpr const char* kTapSound = "Tap button.mp3";
// x offsets, in design points, at which each text style sits on the card.
constexpr float kStyleOffsets[CardTextStyle::kStyles] = {0, -20, -10, 0, 0};

const GameKit::SoundFiles kAppreciationLines{"FABULOUS .mp3",  "GREAT .mp3",           "I LOVE IT .mp3",
                                             "MARVELOUS .mp3", "THAT'S AMAZING .mp3",  "VERY GOOD .mp3",
                                             "WONDERFUL .mp3", "WOW THIS IS NICE .mp3"};

engine::Vec2 burstPoint() {
    return Layout::point(479, 468);
}

// Drawn this far above the finger so the finger does not hide it.
float stickerLift() {
    return (isIphone5 ? 100.0f : 50.0f) * Layout::sy();
}

// The bounds are design points scaled to the screen, and a point exactly on an edge is outside.
bool isOnCard(engine::Vec2 point) {
    return point.x > 226 * Layout::sx() && point.x < 770 * Layout::sx() && point.y > 310 * Layout::sy() &&
           point.y < 680 * Layout::sy();
}

// These buttons are plain sprites without callbacks; touchBegan() finds the presses through
// pressButtonAt().
engine::Sprite* addButton(engine::Node* panel, const char* file, float designX, uint8_t opacity) {
    engine::Sprite* button = engine::Sprite::create(file);
    button->setScale(Layout::sbar());
    button->setPosition(Layout::point(designX, 181));
    button->setOpacity(opacity);
    panel->addChild(button);
    return button;
}

// The panel has a running action through the delay as well as the move, so checks on running
// actions treat it as sliding for delay plus duration.
void slideTo(engine::Node* panel, float delay, float duration, engine::Vec2 place) {
    panel->runAction(
        engine::Sequence::create({engine::DelayTime::create(delay),
                                  engine::EaseBackInOut::create(engine::MoveTo::create(duration, place))}));
}

}  // namespace

engine::Scene* Card_View::scene() {
    return sceneHolding<Card_View>();
}

Card_View::Card_View() : m_touchLock(*this, "ManageMultitouch", [this] { ManageMultitouch(); }) {}

Card_View* Card_View::create() {
    return engine::createAutoreleased<Card_View>();
}

bool Card_View::init() {
    if (!initLevel(Settingcard))
        return false;
    engine().audio().stopAllEffects();
    setTouchEnabled(true);
    m_background = addBackground("card_ipad-background.png");
    // Level 1 has no level before it.
    settingPanel()->previousButton()->setPosition(kOffScreen);
    ParticleSetup* particles = ParticleSetup::create();
    addChild(particles, kAuxiliaryZOrder);
    m_particles.point(Card_particle, particles);
    m_hint = HintAnimation::create();
    addChild(m_hint, kAuxiliaryZOrder);
    addCard();
    addMainPanel();
    addTextStyles();
    addStickerPanel();
    if (isIphone5)
        narrowForWideScreen(m_background, 1.5f);
    m_touchLock.unlockAfter(0);
    schedule([this](float) { PhaseComplate(); }, 0, "PhaseComplate");
    scheduleOnce([this] { first_vocal(); }, 1.0f, "first_vocal");
    scheduleKeyPadTouch();
    listenToKeys();
    listenToFirstTouches();
    return true;
}

// --- building ---

void Card_View::addCard() {
    m_card = addSprite("card_1.png", Layout::point({492, 489}), {0, Layout::sy()});
    m_card->setVisible(false);
}

void Card_View::addMainPanel() {
    m_mainPanel = engine::Layer::create();
    m_mainPanel->setContentSize({1024 * Layout::sx(), 300 * Layout::sy()});
    m_mainPanel->setPosition(0, 0);
    addChild(m_mainPanel, kPanelZOrder);
    engine::Sprite* frame = engine::Sprite::create("CardView_Panel.png");
    frame->setPosition(503, 181);
    m_mainPanel->addChild(frame);
    m_cardButton = addButton(m_mainPanel, "Card_card_button.png", 276, kLit);
    m_hint->BlinkHint(Layout::point({315, 140}));
    m_textButton = addButton(m_mainPanel, "Card_text_button.png", 508, kDimmed);
    m_stickerButton = addButton(m_mainPanel, "Card_sticker_button.png", 738, kDimmed);
}

void Card_View::addTextStyles() {
    for (int style = 1; style <= CardTextStyle::kStyles; ++style) {
        CardTextStyle* layer = CardTextStyle::create(style);
        // All styles are built once and parked; SetText() only moves them in and out.
        layer->setPosition(kOffScreen);
        addChild(layer, kTextStyleZOrder);
        m_textStyles.at(static_cast<size_t>(style - 1)) = layer;
    }
}

void Card_View::addStickerPanel() {
    m_stickerPanel = CardStickerPanel::create([this](engine::MenuItemImage* item) { main_nextPre(item); });
    // Parked to the right of the 1024-point design width; closeStickerPanel() slides it back to
    // this same place.
    m_stickerPanel->setPosition(1500 * Layout::sx(), 0);
    addChild(m_stickerPanel, kPanelZOrder);
}

// --- touches ---

// Each event is heard through its first touch only; a second finger during a drag can still press a
// button, but never takes or picks a second sticker.
bool Card_View::touchBegan(engine::Vec2 point) {
    const bool dragging = m_movingSticker;
    if (m_stickerPanelOpen && !m_touchLock.isLocked()) {
        if (!dragging)
            takeStickerAt(point);
    } else if (!m_stickerPanelOpen && !m_touchLock.isLocked() && isMainPanelInPlace()) {
        pressButtonAt(point);
    }
    if (!dragging)
        pickStickerAt(point);
    return true;
}

void Card_View::touchMoved(engine::Vec2 point) {
    if (!m_movingSticker)
        return;
    if (engine::Sprite* dragged = sticker(m_selectedSticker))
        NodeDrag(stickerLift()).follow(*dragged, point);
}

// A sticker counts as on the card where it lands, which is where the lifting finger puts it.
void Card_View::touchEnded(engine::Vec2 point) {
    if (!m_movingSticker)
        return;
    // The drag ends and the setting panel returns even if the sticker cannot be found.
    m_movingSticker = false;
    settingPanel()->ShowSettingPanel();
    engine::Sprite* dropped = sticker(m_selectedSticker);
    if (!dropped)
        return;
    reorderChild(dropped, kDroppedStickerZOrder);
    // The same lift as during the drag, so the sticker does not jump on release. With a lift of
    // 50, a finger at design height 600 lands it at 650, on the card; at 640 it lands at 690,
    // above the card's limit of 680.
    const engine::Vec2 landing{point.x, point.y + stickerLift()};
    if (!isOnCard(landing)) {
        // It stays a child, off the screen, until the next card change.
        dropped->setPosition(kOffScreen);
        return;
    }
    m_stickerPlaced = true;
    dropped->setPosition(landing);
    playEffect("put sound.mp3");
    rollAppreciation(0.2f);
}

void Card_View::takeStickerAt(engine::Vec2 point) {
    // Only the page shown is searched, and the first hit ends the search, so one touch takes one
    // sticker. File numbers start at 1: thumbnail 7 gives card_sticker_8.png.
    for (int number = m_stickerPanel->pageFirst(); number < m_stickerPanel->pageEnd(); ++number) {
        if (!isHit(m_stickerPanel->thumbnail(number), point))
            continue;
        settingPanel()->HideSettingPanel();
        playEffect(kTapSound);
        m_hint->HideHint();
        engine::Sprite* taken = addSprite("card_sticker_" + std::to_string(number + 1) + ".png", point,
                                          {Layout::sx(), Layout::sy()}, kTakenStickerZOrder);
        // The running count is the tag, so stickers carry tags 0 to m_stickerCount - 1 without
        // gaps. Lookup, picking and removal all loop over or test that range.
        taken->setTag(m_stickerCount);
        m_stickerCount += 1;
        return;
    }
}

// At most one button answers a touch. The card button needs no opacity test because it is lit from
// the start.
void Card_View::pressButtonAt(engine::Vec2 point) {
    if (isAnswering(m_cardButton, point))
        chooseCard();
    else if (m_textButton->opacity() == kLit && isAnswering(m_textButton, point))
        chooseText();
    else if (m_stickerButton->opacity() == kLit && isAnswering(m_stickerButton, point))
        openStickerPanel();
}

// Every sticker under the finger sounds; the last one, the highest tag, is the one dragged. Only that one
// is raised, or one left raised beneath it would be drawn over it once it is dropped.
void Card_View::pickStickerAt(engine::Vec2 point) {
    engine::Sprite* picked = nullptr;
    for (int32_t tag = 0; tag < m_stickerCount; ++tag) {
        engine::Sprite* candidate = sticker(tag);
        if (!candidate || !isHit(candidate, point))
            continue;
        settingPanel()->HideSettingPanel();
        playEffect(kTapSound);
        m_movingSticker = true;
        m_selectedSticker = tag;
        picked = candidate;
    }
    if (picked)
        reorderChild(picked, kDraggedStickerZOrder);
}

// A button with an action still running ignores the press, which stops a repeat while it is
// moving.
bool Card_View::isAnswering(const engine::Node* button, engine::Vec2 point) {
    return isHit(button, point) && button->numberOfRunningActions() == 0;
}

// The buttons are hit where they rest, so they answer only once the panel has slid back there.
bool Card_View::isMainPanelInPlace() const {
    return m_mainPanel->numberOfRunningActions() == 0;
}

void Card_View::chooseCard() {
    playEffect(kTapSound);
    m_cardChosen = true;
    rollAppreciation(0.6f);
    m_hint->HideHint();
    m_particles->ResetParticle1(false, burstPoint(), 0.6f);
    m_touchLock.lockFor(0.3f);
    textoutoffscreen();
    m_cardIndex = m_cardIndex % kCards + 1;
    m_card->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.3f, 0, Layout::sy()),
                                  ImageChange::create("card_" + std::to_string(m_cardIndex) + ".png"),
                                  engine::ScaleTo::create(0.3f, Layout::sx(), Layout::sy())}));
    playAfter(0.6f, "card selection.mp3");
    MyEffect::SimpleJelly(m_cardButton, 0.1f, 0.1f);
    m_card->setVisible(true);
    m_stickerButton->setOpacity(kLit);
    m_textButton->setOpacity(kLit);
    removeStickers();
}

void Card_View::chooseText() {
    playEffect(kTapSound);
    m_textChosen = true;
    rollAppreciation(0.2f);
    m_particles->ResetParticle1(false, burstPoint(), 0.3f);
    m_touchLock.lockFor(0.3f);
    MyEffect::SimpleJelly(m_textButton, 0.1f, 0.1f);
    scheduleOnce([this] { SetText(); }, 0.2f, "SetText");
    playAfter(0.2f, "lettler selection.mp3");
}

void Card_View::openStickerPanel() {
    playEffect(kTapSound);
    if (!m_dragHintShown) {
        m_dragHintShown = true;
        m_hint->OneWayHintAnimation(1.0f, 170 * Layout::sx(), 180 * Layout::sy(), 474 * Layout::sx(),
                                    405 * Layout::sy(), 10000, 1);
    }
    m_touchLock.lockFor(1.0f);
    m_stickerPanelOpen = true;
    MyEffect::SimpleJelly(m_stickerButton, 0.1f, 0.1f);
    slideTo(m_mainPanel, 0.2f, 0.3f, {-1024 * Layout::sx(), 0});
    slideTo(m_stickerPanel, 0.5f, 0.5f, {0, 0});
    playAfter(0.1f, "pannel open 1.mp3");
    playAfter(0.5f, "pannel open.mp3");
}

void Card_View::closeStickerPanel(engine::MenuItemImage* closeButton) {
    // The close button sits in a menu and does not pass through the touch lock, so presses during
    // either slide are turned away here.
    if (m_stickerPanel->numberOfRunningActions() > 0)
        return;
    m_hint->HideHint();
    MyEffect::SimpleJelly(closeButton, 0.1f, 0.1f);
    // Touches go to the main panel's branch from now on, but isMainPanelInPlace() holds them back
    // until its slide ends, 1.0 s from here.
    m_stickerPanelOpen = false;
    slideTo(m_stickerPanel, 0.2f, 0.5f, {1500 * Layout::sx(), 0});
    slideTo(m_mainPanel, 0.5f, 0.5f, {0, 0});
    playEffect("Other button.mp3");
}

// A card change clears the card: every sticker goes, the one under the finger too, ending its drag.
void Card_View::removeStickers() {
    // Done before the early return and before the children go, so no drag is left pointing at a
    // removed sticker.
    endStickerDrag();
    if (m_stickerCount <= 0)
        return;
    for (int32_t tag = 0; tag < m_stickerCount; ++tag)
        removeChildByTag(tag, true);
    // Tags start again from 0 for the next card. This must follow the loop, which needs the old
    // count.
    m_stickerCount = 0;
}

void Card_View::endStickerDrag() {
    if (!m_movingSticker)
        return;
    m_movingSticker = false;
    settingPanel()->ShowSettingPanel();
}

// Null for a tag outside the current range, such as a selection left over from before a card
// change, and for a child that is not a sprite.
engine::Sprite* Card_View::sticker(int32_t tag) const {
    return tag >= 0 && tag < m_stickerCount ? dynamic_cast<engine::Sprite*>(childByTag(tag)) : nullptr;
}

void Card_View::ManageMultitouch() {
    m_touchLock.unlock();
}

// Receives all three sticker panel buttons and tells them apart by tag; the panel turns its own
// pages, while closing also moves the main panel and so is done here.
void Card_View::main_nextPre(engine::MenuItemImage* item) {
    switch (item->tag()) {
        case CardStickerPanel::kPreviousPageTag:
            m_stickerPanel->showPreviousPage();
            break;
        case CardStickerPanel::kNextPageTag:
            m_stickerPanel->showNextPage();
            break;
        case CardStickerPanel::kCloseTag:
            closeStickerPanel(item);
            break;
        default:
            break;
    }
}

// --- text styles ---

CardTextStyle* Card_View::textStyle(int style) const {
    return m_textStyles.at(static_cast<size_t>(style - 1));
}

void Card_View::SetText() {
    for (CardTextStyle* style : m_textStyles)
        style->setScale(1.0f);
    const int shown = m_nextStyle;
    // Styles go round in order, so only the one before can be on the card: showing 3 parks 2, and
    // showing 1 parks 5.
    const int before = shown == 1 ? CardTextStyle::kStyles : shown - 1;
    textStyle(before)->setPosition(kOffScreen);
    textStyle(shown)->setPosition(kStyleOffsets[shown - 1] * Layout::sx(), 0);
    m_nextStyle = shown % CardTextStyle::kStyles + 1;
}

void Card_View::textoutoffscreen() {
    // After a card change the first text choice shows style 1 again. Parking every style here is
    // what lets SetText() clear just one.
    m_nextStyle = 1;
    for (CardTextStyle* style : m_textStyles)
        style->setPosition(kOffScreen);
}

// --- voice lines and completion ---

void Card_View::playAfter(float delay, const char* file) {
    // Runs on the level itself, so waiting sounds do not count as running actions of a button or
    // panel. The sound lasts at most 1 s, the SoundAction's duration.
    runAction(
        engine::Sequence::create({engine::DelayTime::create(delay), SoundAction::create(file, 1.0f, 0)}));
}

void Card_View::rollAppreciation(float delay) {
    const uint32_t roll = nextRandom() % 100 + 1;
    // Half of the values 1 to 100 are even, so a choice is sometimes followed by praise and
    // sometimes not.
    if (roll % 2 == 0)
        scheduleOnce([this] { AppriciationSND(); }, delay, "AppriciationSND");
}

void Card_View::first_vocal() {
    playEffect("CAN YOU HELP ME DESIGN THIS INVITATION .mp3");
}

void Card_View::AppriciationSND() {
    // The mask gives 0 to 7, matching the eight files in the list; a list of another length needs
    // another way to choose.
    playEffect(kAppreciationLines.at(nextRandom() & 7));
}

void Card_View::PhaseComplate() {
    // removeStickers() leaves m_stickerPlaced alone, so changing the card afterwards does not undo
    // that step.
    if (!m_cardChosen || !m_textChosen || !m_stickerPlaced)
        return;
    settingPanel()->OpenSettingPanel();
    // Stops the repeating check, so the panel opening and the burst are started once.
    unschedule("PhaseComplate");
    scheduleOnce([this] { FullScreenParticle(); }, 0.5f, "FullScreenParticle");
}

void Card_View::FullScreenParticle() {
    m_particles->ResetParticle(true, Layout::point({512, 768}), 0);
}
