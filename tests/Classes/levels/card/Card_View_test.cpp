/*
 * Checks how the invitation card is built and what it does by itself before a choice is made. Most
 * tests start the level and read the fresh node tree: positions, draw order, opacities and
 * localized labels. The language test instead creates views directly under a substitute host,
 * because the language decides a font size during creation. The last two step time for the request
 * line and the keyboard, and leave with the back key. Global pointers and the global language
 * setting outlive a view, so their state after a test matters to the next one.
 */
#include "levels/card/Card_View.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardLevelTest.h"
#include "core/Globals.h"
#include "core/HostBridge.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "kit/HintAnimation.h"
#include "kit/ParticleSetup.h"
#include "levels/card/CardTextStyle.h"
#include "menus/SettingPanel.h"

namespace {

using card_testing::CardLevelTest;
using card_testing::frames;
using card_testing::kNoAppreciation;
using card_testing::PlayedEffect;

// Parking place for nodes that exist but must not be seen, such as text styles before the first
// text choice.
const engine::Vec2 kOffScreen{100000, 100000};

TEST_F(CardLevelTest, StartsWithTheCardHiddenTwoButtonsDimmedAndTheFirstFiveThumbnails) {
    startLevel(kNoAppreciation);
    EXPECT_FALSE(m_view->card()->isVisible());
    EXPECT_EQ(m_view->card()->file(), "card_1.png");
    // The card starts edge on as well as hidden, which is the state its first turn opens from.
    EXPECT_FLOAT_EQ(m_view->card()->scaleX(), 0);
    EXPECT_EQ(m_view->cardButton()->opacity(), 255);
    EXPECT_EQ(m_view->textButton()->opacity(), 150);
    EXPECT_EQ(m_view->stickerButton()->opacity(), 150);
    for (int style = 1; style <= CardTextStyle::kStyles; ++style)
        expectAt(m_view->textStyle(style), kOffScreen);
    EXPECT_FLOAT_EQ(panel().position().x, 1500) << "off screen to the right";
    EXPECT_EQ(panel().previousPageButton()->opacity(), 150);
    EXPECT_EQ(panel().nextPageButton()->opacity(), 255);

    for (int number = 0; number < CardStickerPanel::kThumbnails; ++number) {
        SCOPED_TRACE(number);
        const engine::Sprite& thumbnail = *panel().thumbnail(number);
        EXPECT_EQ(thumbnail.file(), "card_thum_sticker_" + std::to_string(number + 1) + ".png");
        // All thirty thumbnails exist from the start. Only scale separates the open page from the
        // others, so a scale of 0 means on another page.
        EXPECT_EQ(thumbnail.scaleX() != 0, number < 5);
        // Pages share five slots, so thumbnail 29 sits where thumbnail 4 does (29 % 5 = 4), and
        // the two positions checked below are the first and last slots.
        EXPECT_EQ(thumbnail.position(), panel().thumbnail(number % 5)->position()) << "its page's slot";
    }
    expectAt(panel().thumbnail(0), {175, 76 + 107});
    expectAt(panel().thumbnail(29), {826, 83 + 107});

    // Touches are refused until the first tick, which is why tests step one frame before their
    // first tap.
    EXPECT_TRUE(m_view->isTouchLocked());
    stepFrames(1);
    EXPECT_FALSE(m_view->isTouchLocked()) << "opened on the first tick";
}

TEST_F(CardLevelTest, BuildsItsLayersInTheirZOrdersAndLeavesNoPreviousLevelButton) {
    startLevel(kNoAppreciation);
    ASSERT_NE(Settingcard, nullptr);
    ASSERT_NE(Card_particle, nullptr);
    // The casts give the three pointers one common type, which the braced list needs.
    for (const engine::Node* auxiliary :
         {static_cast<engine::Node*>(Settingcard), static_cast<engine::Node*>(Card_particle),
          static_cast<engine::Node*>(m_view->hint())}) {
        EXPECT_EQ(auxiliary->parent(), m_view);
        EXPECT_EQ(auxiliary->localZOrder(), 1000);
    }
    expectAt(Settingcard->previousButton(), kOffScreen);
    // The panels at 10 cover the text styles at 2 and lie below the auxiliary layers at 1000.
    // Moving one of these values can change what covers what, also for stickers, which rest at 2
    // and are dragged at 16.
    EXPECT_EQ(m_view->mainPanel()->localZOrder(), 10);
    EXPECT_EQ(panel().localZOrder(), 10);
    EXPECT_EQ(m_view->textStyle(3)->localZOrder(), 2);
    EXPECT_EQ(m_view->cardButton()->parent(), m_view->mainPanel());
    EXPECT_FLOAT_EQ(m_view->scaleX(), 0.8f) << "the wide-screen layout";
    EXPECT_FLOAT_EQ(spriteShowing("card_ipad-background.png")->scaleX(), 1.5f);

    // Once the scene is gone both globals must be null, or later code would reach a destroyed
    // layer through them.
    director().replaceScene(engine::Scene::create());
    stepFrames(2);
    EXPECT_EQ(Card_particle, nullptr);
    EXPECT_EQ(Settingcard, nullptr);
}

// One expected label. The style number is repeated in each row so that a failure trace names the
// style along with the key.
struct LabelCase {
    int style;
    const char* key;
    const char* font;
    float size;
    engine::Color4 colour;
};

engine::Label* lineOf(const CardTextStyle& style, int line) {
    return line == 0 ? style.title() : line == 1 ? style.text() : style.closing();
}

TEST_F(CardLevelTest, EachTextStyleIsThreeLocalizedLabelsWrappedAtTheirWidths) {
    // Outer rows are styles and inner rows are title, text and closing, in the order lineOf
    // expects. The keys are looked up as spelt, including their uneven capitals, and all five
    // closings share "Love".
    const std::vector<std::vector<LabelCase>> styles{
        {{1, "FirstTitle", "Joint By PizzaDude", 42, {246, 86, 156, 255}},
         {1, "FirstText", "Joint By PizzaDude", 35, {182, 106, 238, 255}},
         {1, "Love", "Joint By PizzaDude", 26, {223, 50, 45, 255}}},
        {{2, "second Title", "Joint By PizzaDude", 50, {64, 182, 184, 255}},
         {2, "Second text", "Always In My Heart", 50, {183, 2, 0, 255}},
         {2, "Love", "Always In My Heart", 24, {29, 78, 79, 255}}},
        {{3, "third Title", "CF Haunted House", 50, {42, 162, 229, 255}},
         {3, "third text", "GROBOLD", 26, {232, 108, 152, 255}},
         {3, "Love", "CF Haunted House", 25, {186, 0, 14, 255}}},
        {{4, "forth title", "HVD Comic Serif Pro", 50, {142, 14, 208, 255}},
         {4, "forth text", "HVD Comic Serif Pro", 32, {215, 35, 35, 255}},
         {4, "Love", "Always In My Heart", 26, {186, 0, 14, 255}}},
        {{5, "fifth title", "ArtTimes", 50, {204, 22, 56, 255}},
         {5, "fifth text", "Atilla", 28, {213, 8, 105, 255}},
         {5, "Love", "Atilla", 26, {191, 17, 47, 255}}},
    };
    // Places and widths depend on the line and not on the style. The styles are still parked off
    // screen here, so these are positions within a style, and moving a style moves its three
    // labels together.
    const std::vector<engine::Vec2> places{{504, 602}, {510, 484}, {509, 395}};
    const std::vector<float> widths{450, 400, 400};
    startLevel(kNoAppreciation);
    for (const std::vector<LabelCase>& lines : styles) {
        for (int line = 0; line < 3; ++line) {
            const LabelCase& expected = lines.at(static_cast<size_t>(line));
            SCOPED_TRACE(std::to_string(expected.style) + " " + expected.key);
            const engine::Label& label = *lineOf(*m_view->textStyle(expected.style), line);
            // englishOf reads entry 13 of the table, so this holds only while the view is built in
            // that language.
            EXPECT_EQ(label.string(), englishOf(expected.key));
            EXPECT_EQ(label.fontName(), expected.font);
            EXPECT_FLOAT_EQ(label.fontSize(), expected.size);
            EXPECT_EQ(label.textColor(), expected.colour);
            EXPECT_EQ(label.position(), places.at(static_cast<size_t>(line)));
            EXPECT_FLOAT_EQ(label.dimensions().width, widths.at(static_cast<size_t>(line)));
            EXPECT_FLOAT_EQ(label.dimensions().height, 0);
            EXPECT_EQ(label.horizontalAlignment(), engine::TextHAlignment::Center);
            // Checks the wrapped result as well as the configured width, so a single line that
            // runs over would be caught.
            for (const engine::Label::Line& wrapped : label.lines())
                EXPECT_LE(wrapped.width, widths.at(static_cast<size_t>(line))) << wrapped.text;
        }
    }
    EXPECT_GT(m_view->textStyle(3)->text()->lines().size(), 1u) << "the long text wraps";
}

// Stands in for the platform: it reports a chosen language code and accepts each static call
// without doing anything.
class LanguageHost : public HostBridge {
public:
    explicit LanguageHost(std::string code) : m_code(std::move(code)) {}
    bool callStatic(const std::string&, const std::string&, const std::string&,
                    const std::optional<std::string>&) override {
        return true;
    }
    std::string deviceLanguageCode() override { return m_code; }

private:
    std::string m_code;
};

// Languages 1 and 3 get the last style's text smaller.
TEST_F(CardLevelTest, TheLastStylesTextIsSmallerInLanguagesOneAndThree) {
    const std::vector<std::pair<std::string, float>> cases{{"af", 22}, {"be", 22}, {"ar", 28}, {"en", 28}};
    for (const auto& [code, size] : cases) {
        SCOPED_TRACE(code);
        LanguageHost host(code);
        // The host has to be in place before the view is created, since the font size is settled
        // then. It is a local of this round, so it is removed right after creation, ahead of the
        // assertion that may leave the test early.
        HostBridge::install(&host);
        Card_View* card = Card_View::create();
        HostBridge::install(nullptr);
        ASSERT_NE(card, nullptr);
        EXPECT_FLOAT_EQ(card->textStyle(5)->text()->fontSize(), size);
        // Style 4 is the control: its text stays at 32 in each of the four languages, so the
        // smaller size belongs to style 5 alone.
        EXPECT_FLOAT_EQ(card->textStyle(4)->text()->fontSize(), 32);
    }
    // The language is global and would carry over, so it is set back to 13, the entry englishOf
    // reads.
    LanguageID = 13;
}

TEST_F(CardLevelTest, TheRequestLineComesAfterOneSecondAndKeysSwitchOnAfterThree) {
    startLevel(kNoAppreciation);
    // Stopping one frame short of three seconds shows the keyboard still off; the next single step
    // must switch it on. The list also proves that nothing but the request line has played by
    // then.
    stepToFrame(frames(3.0) - 1);
    EXPECT_EQ(effectsFrom(0),
              (std::vector<PlayedEffect>{{frames(1.0), "CAN YOU HELP ME DESIGN THIS INVITATION .mp3"}}));
    EXPECT_FALSE(m_view->isKeyboardEnabled());
    stepFrames(1);
    EXPECT_TRUE(m_view->isKeyboardEnabled());
}

TEST_F(CardLevelTest, TheBackKeyLeavesForTheLevelSelectionFromTheStart) {
    startLevel(kNoAppreciation);
    // Ten frames is far short of the three-second switch, so the back key has to work while the
    // layer's own keyboard handling is still off.
    stepFrames(10);
    expectBackKeyLeavesForTheLevelSelection();
    EXPECT_FALSE(m_view->isKeyboardEnabled());
}

}  // namespace
