#include "engine/scene/InputDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/TestEngine.h"
#include "engine/input/KeyListener.h"
#include "engine/input/MultiTouchListener.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace engine::testing {
namespace {

// A layer whose key handler counts its calls.
class CountingLayer : public Layer {
public:
    static CountingLayer* create() { return createAutoreleased<CountingLayer>(); }
    void onKeyReleased(Key) override { ++keyReleases; }
    int keyReleases = 0;
};

class InputDispatcherTest : public TestEngine {
public:
    InputDispatcherTest() {
        m_scene = Scene::create();
        m_bottom = CountingLayer::create();
        m_top = CountingLayer::create();
        m_scene->addChild(m_bottom.get());
        m_scene->addChild(m_top.get());
        director().runWithScene(m_scene.get());
    }

    InputDispatcher& input() { return m_engine.input(); }

    // A one-by-one listener on owner that writes "name:phase" into heard and claims when told.
    TouchListener* listen(Node* owner, const std::string& name, bool claims, bool swallows) {
        TouchListener* listener = TouchListener::create();
        listener->setSwallowTouches(swallows);
        listener->onTouchBegan = [=, this](Touch*) {
            m_heard.push_back(name + ":began");
            return claims;
        };
        listener->onTouchMoved = [=, this](Touch*) { m_heard.push_back(name + ":moved"); };
        listener->onTouchEnded = [=, this](Touch*) { m_heard.push_back(name + ":ended"); };
        listener->onTouchCancelled = [=, this](Touch*) { m_heard.push_back(name + ":cancelled"); };
        input().addTouchListener(listener, owner);
        return listener;
    }

    void listenToAll(Node* owner, const std::string& name) {
        MultiTouchListener* listener = MultiTouchListener::create();
        listener->onTouchesBegan = [=, this](const std::vector<Touch*>&) {
            m_heard.push_back(name + ":began");
        };
        listener->onTouchesEnded = [=, this](const std::vector<Touch*>&) {
            m_heard.push_back(name + ":ended");
        };
        listener->onTouchesCancelled = [=, this](const std::vector<Touch*>&) {
            m_heard.push_back(name + ":cancelled");
        };
        input().addMultiTouchListener(listener, owner);
    }

    void touch(TouchPhase phase, Vec2 view = {100, 100}, int touchId = 0) {
        input().queueTouch(phase, view, touchId);
        stepFrames(1);
    }

    // Held here too, so a layer taken out of the scene can still be looked at.
    RefPtr<Scene> m_scene;
    RefPtr<CountingLayer> m_bottom;
    RefPtr<CountingLayer> m_top;
    TouchListener* m_topListener = nullptr;
    std::vector<std::string> m_heard;
};

TEST_F(InputDispatcherTest, AsksTheNodeDrawnOnTopFirstAndSendsMovesOnlyToClaimers) {
    listen(m_bottom.get(), "bottom", true, false);
    listen(m_top.get(), "top", false, false);
    touch(TouchPhase::Began);
    touch(TouchPhase::Moved);
    touch(TouchPhase::Ended);
    EXPECT_EQ(m_heard,
              (std::vector<std::string>{"top:began", "bottom:began", "bottom:moved", "bottom:ended"}));
}

TEST_F(InputDispatcherTest, EveryClaimerThatDoesNotSwallowHearsTheRestOfItsTouch) {
    listen(m_bottom.get(), "bottom", true, false);
    listen(m_top.get(), "top", true, false);
    touch(TouchPhase::Began);
    touch(TouchPhase::Moved);
    touch(TouchPhase::Ended);
    EXPECT_EQ(m_heard, (std::vector<std::string>{"top:began", "bottom:began", "top:moved", "bottom:moved",
                                                 "top:ended", "bottom:ended"}));
}

TEST_F(InputDispatcherTest, ZOrderDecidesWhoIsOnTop) {
    m_scene->reorderChild(m_bottom.get(), 5);
    listen(m_bottom.get(), "bottom", false, false);
    listen(m_top.get(), "top", false, false);
    touch(TouchPhase::Began);
    EXPECT_EQ(m_heard, (std::vector<std::string>{"bottom:began", "top:began"}));
}

TEST_F(InputDispatcherTest, SwallowingClaimerHidesTheTouchFromEveryoneBelow) {
    listen(m_bottom.get(), "bottom", true, false);
    listenToAll(m_bottom.get(), "all");
    listen(m_top.get(), "top", true, true);
    touch(TouchPhase::Began);
    touch(TouchPhase::Ended);
    EXPECT_EQ(m_heard, (std::vector<std::string>{"top:began", "top:ended"}));
}

TEST_F(InputDispatcherTest, ASwallowedTouchStaysHiddenAfterItsClaimerGoes) {
    listenToAll(m_bottom.get(), "all");
    listen(m_top.get(), "top", true, true);
    touch(TouchPhase::Began);
    input().removeListenersFor(m_top.get());
    touch(TouchPhase::Ended);
    EXPECT_EQ(m_heard, std::vector<std::string>{"top:began"});
}

TEST_F(InputDispatcherTest, AllAtOnceListenersHearTouchesNobodySwallowed) {
    listen(m_top.get(), "top", true, false);
    listenToAll(m_bottom.get(), "all");
    touch(TouchPhase::Began);
    touch(TouchPhase::Ended);
    EXPECT_EQ(m_heard, (std::vector<std::string>{"top:began", "all:began", "top:ended", "all:ended"}));
}

TEST_F(InputDispatcherTest, NothingIsHeardThroughASwitchThatIsOff) {
    struct Case {
        const char* name;
        std::function<void(InputDispatcherTest&)> switchOff;
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases = {
        {"layer touch switch",
         [](InputDispatcherTest& t) { t.m_top->setTouchEnabled(false); },
         {"bottom:began"}},
        {"listener disabled",
         [](InputDispatcherTest& t) { t.m_topListener->setEnabled(false); },
         {"bottom:began"}},
        {"whole dispatch", [](InputDispatcherTest& t) { t.input().setDispatchEnabled(false); }, {}},
        {"node not running",
         [](InputDispatcherTest& t) { t.m_top->removeFromParent(false); },
         {"bottom:began"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_heard.clear();
        input().removeListenersFor(m_top.get());
        input().removeListenersFor(m_bottom.get());
        m_topListener = listen(m_top.get(), "top", false, false);
        listen(m_bottom.get(), "bottom", false, false);
        c.switchOff(*this);
        touch(TouchPhase::Began);
        touch(TouchPhase::Ended);
        EXPECT_EQ(m_heard, c.heard);
        m_top->setTouchEnabled(true);
        input().setDispatchEnabled(true);
        if (!m_top->parent())
            m_scene->addChild(m_top.get());
    }
}

TEST_F(InputDispatcherTest, AClaimerHearsNoMoreOfItsTouchOnceItCannotHear) {
    const std::vector<std::pair<const char*, std::function<void(InputDispatcherTest&)>>> cases = {
        {"layer touch switch", [](InputDispatcherTest& t) { t.m_top->setTouchEnabled(false); }},
        {"node not running", [](InputDispatcherTest& t) { t.m_top->removeFromParent(false); }},
    };
    for (const auto& [name, switchOff] : cases) {
        SCOPED_TRACE(name);
        m_heard.clear();
        input().removeListenersFor(m_top.get());
        listen(m_top.get(), "top", true, true);
        touch(TouchPhase::Began);
        switchOff(*this);
        touch(TouchPhase::Moved);
        touch(TouchPhase::Ended);
        EXPECT_EQ(m_heard, std::vector<std::string>{"top:began"});
        m_top->setTouchEnabled(true);
        if (!m_top->parent())
            m_scene->addChild(m_top.get());
    }
}

// A lost mouse-up, or a host that gives every finger the same id: the old touch must not stay claimed.
TEST_F(InputDispatcherTest, ABeganForATouchThatHasNotEndedCancelsItFirst) {
    TouchListener* listener = listen(m_top.get(), "top", true, true);
    Vec2 cancelledAt;
    listener->onTouchCancelled = [&](Touch* t) {
        m_heard.push_back("top:cancelled");
        cancelledAt = t->viewLocation;
    };
    touch(TouchPhase::Began, {10, 10});
    touch(TouchPhase::Moved, {20, 20});
    touch(TouchPhase::Began, {500, 500});
    touch(TouchPhase::Ended, {500, 500});
    EXPECT_EQ(m_heard, (std::vector<std::string>{"top:began", "top:moved", "top:cancelled", "top:began",
                                                 "top:ended"}));
    EXPECT_FLOAT_EQ(cancelledAt.x, 20) << "the old touch is cancelled where it was last";
}

TEST_F(InputDispatcherTest, AListenerFollowsOneTouchAtATimeWhileAllAtOnceListenersHearEveryFinger) {
    listen(m_top.get(), "top", true, false);
    listenToAll(m_bottom.get(), "all");
    touch(TouchPhase::Began, {100, 100}, 0);
    touch(TouchPhase::Began, {300, 300}, 1);
    touch(TouchPhase::Ended, {300, 300}, 1);
    touch(TouchPhase::Ended, {100, 100}, 0);
    touch(TouchPhase::Began, {300, 300}, 1);
    EXPECT_EQ(m_heard, (std::vector<std::string>{"top:began", "all:began", "all:began", "all:ended",
                                                 "top:ended", "all:ended", "top:began", "all:began"}));
}

TEST_F(InputDispatcherTest, EventsQueuedBeforeTheDispatchIsSwitchedOffAreDropped) {
    listen(m_top.get(), "top", true, false);
    input().queueTouch(TouchPhase::Began, {1, 1});
    input().setDispatchEnabled(false);
    input().setDispatchEnabled(true);
    stepFrames(1);
    EXPECT_TRUE(m_heard.empty());
}

// Its end is dropped while the dispatch is off: a claimer left waiting for it (a menu holding an item)
// would refuse every later touch.
TEST_F(InputDispatcherTest, ATouchInProgressWhenTheDispatchGoesOffIsCancelledThenNotHeardOfAgain) {
    listen(m_top.get(), "top", true, false);
    listenToAll(m_bottom.get(), "all");
    touch(TouchPhase::Began, {100, 100}, 0);
    touch(TouchPhase::Began, {300, 300}, 1);
    input().setDispatchEnabled(false);
    EXPECT_EQ(m_heard, (std::vector<std::string>{"top:began", "all:began", "all:began", "top:cancelled",
                                                 "all:cancelled", "all:cancelled"}));
    m_heard.clear();
    input().setDispatchEnabled(true);
    touch(TouchPhase::Moved);
    touch(TouchPhase::Ended);
    touch(TouchPhase::Ended, {300, 300}, 1);
    EXPECT_TRUE(m_heard.empty());
}

TEST_F(InputDispatcherTest, ATouchWhoseOwnHandlerSwitchesTheDispatchOffIsCancelledOnceItsDeliveryIsOver) {
    TouchListener* listener = listen(m_top.get(), "top", true, true);
    listener->onTouchBegan = [this](Touch*) {
        m_heard.push_back("top:began");
        input().setDispatchEnabled(false);
        return true;
    };
    touch(TouchPhase::Began);
    input().setDispatchEnabled(true);
    touch(TouchPhase::Ended);
    EXPECT_EQ(m_heard, (std::vector<std::string>{"top:began", "top:cancelled"}));
}

TEST_F(InputDispatcherTest, TouchLocationsAreInDesignSpaceWhateverTheWindow) {
    director().setFrameSize({2048, 1536});
    Vec2 location;
    TouchListener* listener = listen(m_top.get(), "top", true, false);
    listener->onTouchBegan = [&](Touch* t) {
        location = t->location;
        return true;
    };
    touch(TouchPhase::Began, {512, 384});
    EXPECT_FLOAT_EQ(location.x, 256);
    EXPECT_FLOAT_EQ(location.y, 576);
}

TEST_F(InputDispatcherTest, AHandlerMayRemoveNodesThatAreStillToBeAsked) {
    listen(m_bottom.get(), "bottom", true, false);
    TouchListener* listener = listen(m_top.get(), "top", false, false);
    listener->onTouchBegan = [this](Touch*) {
        m_bottom->removeFromParent(true);
        return false;
    };
    touch(TouchPhase::Began);
    touch(TouchPhase::Ended);
    EXPECT_TRUE(m_heard.empty());
}

TEST_F(InputDispatcherTest, AKeyReachesALayerHandlerOnceHoweverItIsBound) {
    m_top->setKeyboardEnabled(true);
    input().addKeyListener(KeyListener::createForOwnerLayer(), m_top.get());
    input().addKeyListener(KeyListener::createForOwnerLayer(), m_bottom.get());
    input().queueKeyRelease(Key::Back);
    stepFrames(1);
    EXPECT_EQ(m_top->keyReleases, 1);
    EXPECT_EQ(m_bottom->keyReleases, 1);

    m_bottom->removeFromParent(false);
    input().queueKeyRelease(Key::Back);
    stepFrames(1);
    EXPECT_EQ(m_top->keyReleases, 2);
    EXPECT_EQ(m_bottom->keyReleases, 1);
}

}  // namespace
}  // namespace engine::testing
