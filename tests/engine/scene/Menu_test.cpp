#include "engine/scene/Menu.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/TestEngine.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/InputDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace engine::testing {
namespace {

class MenuTest : public TestEngine {
public:
    // The images are written first because item() refers to them by file name. Their sizes, 100 x
    // 40 and 50 x 40, are what the expected positions and edges are worked out from.
    MenuTest() {
        writeImage("wide.png", 100, 40);
        writeImage("narrow.png", 50, 40);
        m_scene = Scene::create();
        m_layer = Layer::create();
        m_scene->addChild(m_layer);
        director().runWithScene(m_scene);
    }

    void writeImage(const std::string& name, int width, int height) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 100, 50, 255));
        EXPECT_EQ(IMG_SavePNG(surface, (m_writableDir + "/" + name).c_str()), 0);
        SDL_FreeSurface(surface);
    }

    // One file serves as both the normal and the selected image. The callback keeps its own copy
    // of the name but points to the fixture.
    MenuItemImage* item(const std::string& file, const std::string& name) {
        return MenuItemImage::create(file, file,
                                     [this, name](MenuItemImage*) { m_activated.push_back(name); });
    }

    // A menu at the layer's (500, 400) holding one wide item centred there.
    MenuItemImage* singleItemMenu() {
        // At 100 x 40 and centred on (500, 400), the item covers x 450 to 550 and y 380 to 420.
        // The touch points in the tests are chosen against these edges.
        MenuItemImage* button = item("wide.png", "button");
        m_menu = Menu::create({button});
        m_menu->setPosition({500, 400});
        m_layer->addChild(m_menu);
        return button;
    }

    // Design point to window pixel (the window is the design size here).
    static Vec2 view(Vec2 design) { return {design.x, 768 - design.y}; }
    // Window y grows downwards, so design point (530, 410) is queued as (530, 358).
    void press(Vec2 design) {
        m_engine.input().queueTouch(TouchPhase::Began, view(design));
        stepFrames(1);
    }
    void release(Vec2 design) {
        m_engine.input().queueTouch(TouchPhase::Ended, view(design));
        stepFrames(1);
    }
    void tap(Vec2 design) {
        press(design);
        release(design);
    }

    Scene* m_scene;
    Layer* m_layer;
    // Null until singleItemMenu runs, and replaced by each further call.
    Menu* m_menu = nullptr;
    std::vector<std::string> m_activated;
};

TEST_F(MenuTest, RowLayoutCentresItemsOnTheOriginWithPaddingBetweenNeighbours) {
    MenuItemImage* left = item("wide.png", "left");
    MenuItemImage* middle = item("narrow.png", "middle");
    MenuItemImage* right = item("wide.png", "right");
    // Layout uses the scaled width, so this 100 wide item takes up 50.
    right->setScale(0.5f);
    Menu* menu = Menu::create({left, middle, right});
    menu->alignItemsHorizontallyWithPadding(10);
    // 100 + 10 + 50 + 10 + 50 = 220 wide, from -110 to 110.
    EXPECT_FLOAT_EQ(left->position().x, -60);
    // The left item covers -110 to -10, the middle one 0 to 50 and the right one 60 to 110, which
    // puts their centres at -60, 25 and 85.
    EXPECT_FLOAT_EQ(middle->position().x, 25);
    EXPECT_FLOAT_EQ(right->position().x, 85);
    EXPECT_FLOAT_EQ(right->position().y, 0);
}

TEST_F(MenuTest, CallbackRunsWhenTheTouchEndsOnTheItemItBeganOn) {
    singleItemMenu();
    press({530, 410});
    EXPECT_TRUE(m_activated.empty());
    release({530, 410});
    EXPECT_EQ(m_activated, std::vector<std::string>{"button"});

    // The second touch begins on the item but ends at x 700, well past its edge at 550, so the
    // count stays at one.
    press({530, 410});
    release({700, 410});
    EXPECT_EQ(m_activated.size(), 1u);
}

TEST_F(MenuTest, ItemBoxEdgesCountAsInside) {
    singleItemMenu();
    tap({450, 380});
    tap({550, 420});
    // The first two taps hit opposite corners exactly and count; this one is a single unit too far
    // right.
    tap({551, 420});
    EXPECT_EQ(m_activated.size(), 2u);
}

TEST_F(MenuTest, AMenuThatCannotTakeTheTouchLetsItThrough) {
    struct Case {
        const char* name;
        std::function<void(MenuTest&, MenuItemImage*)> prepare;
    };
    const std::vector<Case> cases = {
        {"item disabled", [](MenuTest&, MenuItemImage* b) { b->setEnabled(false); }},
        {"item hidden", [](MenuTest&, MenuItemImage* b) { b->setVisible(false); }},
        {"menu hidden", [](MenuTest& t, MenuItemImage*) { t.m_menu->setVisible(false); }},
        {"ancestor hidden", [](MenuTest& t, MenuItemImage*) { t.m_layer->setVisible(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts afresh: the previous menu goes, and the layer is shown again in case a
        // hidden ancestor was tested.
        m_layer->removeAllChildren();
        m_layer->setVisible(true);
        m_activated.clear();
        int heardBelow = 0;
        TouchListener* below = TouchListener::create();
        // Counts the touch and returns true to claim it.
        below->onTouchBegan = [&](Touch*) { return ++heardBelow > 0; };
        m_engine.input().addTouchListener(below, m_scene);

        // The argument is evaluated before the call, so m_menu already points to the new menu when
        // prepare uses it.
        c.prepare(*this, singleItemMenu());
        tap({500, 400});
        EXPECT_TRUE(m_activated.empty());
        EXPECT_EQ(heardBelow, 1);
        // The listener refers to this iteration's heardBelow, so it must be gone before that
        // variable is.
        m_engine.input().removeListenersFor(m_scene);
    }
}

TEST_F(MenuTest, AMenuShrunkToNothingTakesNoTouch) {
    const std::vector<std::pair<const char*, std::function<void(MenuTest&)>>> cases = {
        {"menu at scale 0", [](MenuTest& t) { t.m_menu->setScale(0); }},
        {"ancestor at scale 0", [](MenuTest& t) { t.m_layer->setScaleY(0); }},
    };
    for (const auto& [name, shrink] : cases) {
        SCOPED_TRACE(name);
        m_layer->removeAllChildren();
        // Sets both axes back to 1, which also undoes the zero vertical scale.
        m_layer->setScale(1);
        m_activated.clear();
        singleItemMenu();
        shrink(*this);
        // A zero scale has no inverse, so a touch cannot be mapped back into the item's space.
        // This point is far from where the item was and must not pass for a hit.
        tap({100, 700});
        EXPECT_TRUE(m_activated.empty());
    }
}

TEST_F(MenuTest, AMenuTakenOutDuringATouchForgetsItAndTakesTheNextOneBack) {
    MenuItemImage* button = singleItemMenu();
    // Keeps the menu alive between its removal from the layer and its return.
    const RefPtr<Menu> held(m_menu);
    press({500, 400});
    m_menu->removeFromParent(false);
    // The menu is detached when the touch ends, so it must drop its selection by itself. Were the
    // old touch remembered, the tap below might not give exactly one activation.
    release({500, 400});
    m_layer->addChild(m_menu);
    EXPECT_FALSE(button->isSelected());
    tap({500, 400});
    EXPECT_EQ(m_activated, std::vector<std::string>{"button"});
}

TEST_F(MenuTest, ItemOpacityAndColourReachItsImages) {
    MenuItemImage* button = singleItemMenu();
    button->setOpacity(150);
    button->setColor({10, 20, 30});
    // Nodes do not hand their opacity down to children when drawn, so the item has to set it on
    // both images itself.
    for (Sprite* image : {button->normalImage(), button->selectedImage()}) {
        EXPECT_EQ(image->opacity(), 150);
        EXPECT_EQ(image->color(), (Color3{10, 20, 30}));
    }
}

TEST_F(MenuTest, CallbackMaySwapTheItemsImage) {
    MenuItemImage* button = singleItemMenu();
    // Replaces the callback from item() and changes the item's image while the item is still
    // activating. Its width then follows the new normal image, from 100 to 50, and the selected
    // image keeps its 100.
    button->setCallback([&](MenuItemImage* self) { self->setNormalImage(Sprite::create("narrow.png")); });
    tap({500, 400});
    EXPECT_FLOAT_EQ(button->contentSize().width, 50);
    EXPECT_EQ(button->selectedImage()->contentSize().width, 100);
}

}  // namespace
}  // namespace engine::testing
