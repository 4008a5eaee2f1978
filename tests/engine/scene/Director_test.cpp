#include "engine/scene/Director.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/RecordingAction.h"
#include "engine/core/TestEngine.h"
#include "engine/render/Image.h"
#include "engine/scene/DrawingNode.h"
#include "engine/scene/InputDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TrackingNode.h"
#include "engine/services/ImageCache.h"
#include "engine/services/PngWriter.h"
#include "engine/services/SettingsStore.h"

// Lives outside the namespaces so that its type name is the plain text the events are compared
// with.
class Fade_View : public engine::Layer {};

namespace engine::testing {
namespace {

using TrackingScene = Tracking<Scene>;

// A missing field and a field of another type both give an empty string, so a comparison with a
// real name fails instead of throwing.
std::string stringField(const Event& event, const std::string& name) {
    const EventValue* value = event.field(name);
    return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value) : "";
}

class DirectorTest : public TestEngine {
protected:
    DirectorTest() {
        m_first = TrackingScene::create(m_firstAlive);
        director().runWithScene(m_first);
    }
    // A scene that runs an action and a timer of its own once it starts, to show its timeline.
    TrackingScene* sceneWithTimeline(AliveFlag alive) {
        TrackingScene* scene = TrackingScene::create(std::move(alive));
        // A scene holding this child is announced under the child's type name; the bare first
        // scene is announced under its own.
        scene->addChild(createAutoreleased<Fade_View>());
        return scene;
    }
    // Draws anew on each call but steps no time, so several helpers can look at the same moment
    // one after another. Each call does add to the renderer's frame count.
    [[nodiscard]] const DrawList& drawnFrame() {
        director().drawNow();
        return m_renderer->lastFrame();
    }
    // The red channel of the first quad drawn: the id of the DrawingNode shown.
    int shownId() {
        const DrawList& frame = drawnFrame();
        // Throws if the first command is not a textured quad, which fails the test.
        return frame.commands().empty() ? -1 : std::get<TexturedQuad>(frame.commands().front()).color.r;
    }
    // The veil's opacity in the last drawn frame, or -1 when there is no veil.
    int veilOpacity() {
        const DrawList& frame = drawnFrame();
        if (frame.commands().empty())
            return -1;
        const auto* quad = std::get_if<TexturedQuad>(&frame.commands().back());
        // Tells the veil from other quads: it is drawn last, has no image, covers the whole design
        // space and has no red. The drawing nodes used here have the ids 1 and 2 as their red, so
        // they are not taken for it.
        if (!quad || quad->image || quad->color.r != 0 || quad->size != Director::designSize)
            return -1;
        return quad->color.a;
    }

    const AliveFlag m_firstAlive = aliveFlag();
    TrackingScene* m_first = nullptr;
};

TEST_F(DirectorTest, FirstSceneRunsAtOnceAndIsAnnounced) {
    EXPECT_EQ(director().runningScene(), m_first);
    EXPECT_TRUE(m_first->isRunning());
    ASSERT_EQ(eventsOfKind("scene").size(), 1u);
    EXPECT_EQ(stringField(eventsOfKind("scene")[0], "name"), "Tracking<engine::Scene>");
}

TEST_F(DirectorTest, ReplacementTakesEffectAtTheEndOfTheFrame) {
    const AliveFlag secondAlive = aliveFlag();
    RefPtr<TrackingScene> second = sceneWithTimeline(secondAlive);
    // Half a second is 30 frames, so the request is made during frame 30, and the step that makes
    // it also carries it out.
    m_first->scheduleOnce([&] { director().replaceScene(second.get()); }, 0.5f, "replace");
    m_first->scheduleOnce([] { ADD_FAILURE() << "old scene's timer ran after it was replaced"; }, 0.6f,
                          "late");
    stepFrames(29);
    EXPECT_EQ(director().runningScene(), m_first);
    stepFrames(1);
    EXPECT_EQ(director().runningScene(), second.get());
    EXPECT_TRUE(second->isRunning());
    // The old scene is already destroyed when the step returns, not one frame later.
    EXPECT_FALSE(*m_firstAlive);
    const std::vector<Event> replaces = eventsOfKind("replace");
    ASSERT_EQ(replaces.size(), 1u);
    EXPECT_EQ(stringField(replaces[0], "to"), "Fade_View");
    EXPECT_EQ(stringField(replaces[0], "transition"), "none");
    EXPECT_EQ(stringField(eventsOfKind("scene").back(), "name"), "Fade_View");
}

TEST_F(DirectorTest, LastReplacementOfAFrameWinsOthersAreTornDownUnused) {
    const AliveFlag unusedAlive = aliveFlag();
    const AliveFlag lastAlive = aliveFlag();
    TrackingScene* unused = TrackingScene::create(unusedAlive);
    TrackingScene* last = TrackingScene::create(lastAlive);
    bool unusedTimerRan = false;
    unused->scheduleOnce([&] { unusedTimerRan = true; }, 0, "never");
    director().replaceScene(unused);
    director().replaceScene(last);
    // The cleanup comes with the second request itself, before any frame is stepped, which also
    // drops the timer that was due in the next frame.
    EXPECT_EQ(unused->cleanups, 1);
    stepFrames(2);
    EXPECT_FALSE(*unusedAlive);
    EXPECT_FALSE(unusedTimerRan);
    EXPECT_EQ(director().runningScene(), last);
    EXPECT_EQ(last->enters, 1);
    // Both requests are announced, but the scene events are those of the first scene and the last
    // one: the unused scene never ran.
    EXPECT_EQ(eventsOfKind("replace").size(), 2u);
    EXPECT_EQ(eventsOfKind("scene").size(), 2u);
}

// A one-second round fade asked for between frames 10 and 11: it starts at the end of frame 11.
class FadeTest : public DirectorTest {
protected:
    // Leaves each test at the first moment of the fade: 11 frames stepped, the veil still clear
    // and the old scene still shown. Tests count their own steps from there, so the fade turns
    // after 30 and ends after 60.
    FadeTest() {
        m_first->runAction(m_oldAction.get());
        m_first->addChild(DrawingNode::create(1));
        stepFrames(10);
        m_second = sceneWithTimeline(m_secondAlive);
        m_second->addChild(DrawingNode::create(2), 1);
        m_second->runAction(m_newAction.get());
        director().replaceSceneWithFade(m_second, 1.0f);
        stepFrames(1);
    }

    // Held here so that its updates can be read whatever becomes of the scene that runs it.
    RefPtr<RecordingAction> m_oldAction = RecordingAction::create(10.0f);
    RefPtr<RecordingAction> m_newAction = RecordingAction::create(10.0f);
    const AliveFlag m_secondAlive = aliveFlag();
    TrackingScene* m_second = nullptr;
};

TEST_F(FadeTest, OldSceneFreezesNewSceneRunsFromTheRequest) {
    EXPECT_TRUE(director().isInTransition());
    EXPECT_EQ(director().runningScene(), m_second);
    EXPECT_FALSE(m_first->isRunning());
    EXPECT_TRUE(*m_firstAlive);
    const size_t oldSteps = m_oldAction->updates.size();
    // Ten frames before the request and the one at whose end the fade starts. After that the old
    // scene is frozen and the number must not grow.
    EXPECT_EQ(oldSteps, 11u);
    stepFrames(5);
    EXPECT_EQ(m_oldAction->updates.size(), oldSteps);
    // The new scene counts as running from the start of the fade, so its action moves on while the
    // picture still shows the old scene.
    EXPECT_EQ(m_newAction->updates.size(), 5u);
    const std::vector<Event> replaces = eventsOfKind("replace");
    ASSERT_EQ(replaces.size(), 1u);
    EXPECT_EQ(stringField(replaces[0], "transition"), "fade");
    EXPECT_EQ(std::get<double>(*replaces[0].field("duration")), 1.0);
}

TEST_F(FadeTest, VeilThickensOverTheOldSceneThenThinsOverTheNewOne) {
    EXPECT_EQ(veilOpacity(), 0);
    EXPECT_EQ(shownId(), 1);
    stepFrames(12);
    // The first half takes 30 frames to go from 0 to 255, so 12 frames give 12 / 30 * 255 = 102.
    EXPECT_EQ(veilOpacity(), 102);
    stepFrames(17);
    EXPECT_TRUE(*m_firstAlive);
    // 29 frames give 246.5, rounded up to 247. The old scene must live until the veil is full, as
    // it is still what is drawn.
    EXPECT_EQ(veilOpacity(), 247);
    stepFrames(1);
    // At frame 30 the veil hides everything, and the scenes change places behind it.
    EXPECT_FALSE(*m_firstAlive);
    EXPECT_EQ(veilOpacity(), 255);
    EXPECT_EQ(shownId(), 2);
    stepFrames(12);
    // 42 frames in, 18 of the 30 thinning frames are left: 18 / 30 * 255 = 153.
    EXPECT_EQ(veilOpacity(), 153);
    stepFrames(17);
    EXPECT_TRUE(director().isInTransition());
    stepFrames(1);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(veilOpacity(), -1);
    // With the veil gone, the new scene's drawing node is the one thing left to draw.
    EXPECT_EQ(drawnFrame().commands().size(), 1u);
}

// The outgoing scene's textures may still be in the driver's hands in that frame: a window makes none
// for the incoming one before the next.
TEST_F(FadeTest, AWindowShowsTheVeilAloneInTheFrameTheFadeTurns) {
    director().setWaitsForBackgroundWork(false);
    stepFrames(29);
    EXPECT_EQ(shownId(), 1);
    stepFrames(1);
    EXPECT_FALSE(*m_firstAlive);
    EXPECT_EQ(drawnFrame().commands().size(), 1u) << "the veil alone";
    // This draws a second time within the same frame and still finds the veil alone: it takes a
    // step, not another draw, to bring in the new scene.
    EXPECT_EQ(veilOpacity(), 255);
    stepFrames(1);
    EXPECT_EQ(shownId(), 2);
}

TEST_F(FadeTest, InputIsOffForTheWholeTransition) {
    EXPECT_FALSE(m_engine.input().isDispatchEnabled());
    // One frame short of the full 60, so the switch must still be off; the next step ends the fade
    // and turns it on.
    stepFrames(59);
    EXPECT_FALSE(m_engine.input().isDispatchEnabled());
    stepFrames(1);
    EXPECT_TRUE(m_engine.input().isDispatchEnabled());
}

TEST_F(FadeTest, ReplacementAskedDuringTheTransitionWaitsForItsEnd) {
    const AliveFlag thirdAlive = aliveFlag();
    stepFrames(10);
    TrackingScene* third = TrackingScene::create(thirdAlive);
    director().replaceScene(third);
    // Together with the 10 frames before, 59 of the fade's 60. The request is kept without
    // entering the scene.
    stepFrames(49);
    EXPECT_EQ(third->enters, 0);
    EXPECT_EQ(director().runningScene(), m_second);
    // The last frame of the fade ends it and carries out the waiting request, so the second scene
    // is gone as soon as it is fully shown.
    stepFrames(1);
    EXPECT_EQ(director().runningScene(), third);
    EXPECT_FALSE(*m_secondAlive);
    EXPECT_TRUE(m_engine.input().isDispatchEnabled());
}

TEST_F(DirectorTest, PauseFreezesActionsUntilResumed) {
    RecordingAction* action = RecordingAction::create(1.0f);
    m_first->runAction(action);
    stepFrames(2);
    director().pause();
    stepFrames(10);
    EXPECT_EQ(action->updates.size(), 2u);
    director().resume();
    stepFrames(1);
    EXPECT_EQ(action->updates.size(), 3u);
    // Paused frames count as well, in the frame count and in the game time: 2 + 10 + 1 = 13. The
    // action got 3 of them.
    EXPECT_EQ(director().frameCount(), 13u);
    EXPECT_NEAR(director().gameTime(), 13.0 * frameTime, 1e-12);
}

TEST_F(DirectorTest, DrawsOnlyWhenAskedOrWhenDrawingEachFrame) {
    stepFrames(3);
    EXPECT_EQ(m_renderer->framesDrawn(), 0u);
    director().drawNow();
    EXPECT_EQ(m_renderer->framesDrawn(), 1u);
    director().setDrawEachFrame(true);
    stepFrames(3);
    // One picture from the explicit request and one for each of the three frames.
    EXPECT_EQ(m_renderer->framesDrawn(), 4u);
}

TEST_F(DirectorTest, ViewPointsStretchToTheDesignSpaceWithYFlipped) {
    EXPECT_EQ(director().winSize(), Size(1024, 768));
    director().setFrameSize({2048, 1536});
    EXPECT_EQ(director().winSize(), Size(1024, 768));
    EXPECT_EQ(director().convertViewToDesign({0, 0}), Vec2(0, 768));
    EXPECT_EQ(director().convertViewToDesign({2048, 1536}), Vec2(1024, 0));
    director().setFrameSize({800, 600});
    // The axes scale separately: 400 * 1024 / 800 = 512, and 150 * 768 / 600 = 192 from the top,
    // which is 768 - 192 = 576 from the bottom.
    EXPECT_EQ(director().convertViewToDesign({400, 150}), Vec2(512, 576));
}

// The store's flushes of a frame (a scene build caching its skeletons) are one write at the frame's end,
// and a pause (going to the background) writes what is owed at once.
TEST_F(DirectorTest, FlushesOfAFrameAreWrittenAtItsEndAndAtAPause) {
    const std::string file = m_engine.store().filePath();
    m_first->scheduleOnce(
        [this, file] {
            for (int i = 1; i <= 3; ++i) {
                m_engine.store().setInteger("slot", i);
                m_engine.store().flush();
            }
            // Three flushes have been asked for by now, and none may have touched the disk while
            // the frame is still running.
            EXPECT_FALSE(std::filesystem::exists(file));
        },
        0, "build");
    stepFrames(1);
    ASSERT_TRUE(std::filesystem::exists(file));

    // A value the first write could not contain, so finding it in the file proves that the pause
    // wrote again. No frame is stepped here that could have done it.
    m_engine.store().setInteger("slot", 4);
    m_engine.store().flush();
    director().pause();
    std::ifstream written(file);
    const std::string text{std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find(">4<"), std::string::npos) << text;
}

// Images decoded on their threads, as a window sees them and as a headless run does.
class DecodedImagesTest : public DirectorTest {
protected:
    void writeImage(const std::string& file) const {
        std::string error;
        ASSERT_TRUE(PngWriter::savePngAtomically(m_writableDir + "/" + file, 2, 1,
                                                 std::vector<uint8_t>(8, 200), error))
            << error;
    }
    // A scene showing a sprite of each file.
    static Scene* sceneShowing(const std::vector<std::string>& files) {
        Scene* scene = Scene::create();
        for (const std::string& file : files)
            scene->addChild(Sprite::create(file));
        return scene;
    }
    [[nodiscard]] const Image* firstImageDrawn() const {
        const DrawList& frame = m_renderer->lastFrame();
        return frame.commands().empty() ? nullptr : std::get<TexturedQuad>(frame.commands().front()).image;
    }
};

TEST_F(DecodedImagesTest, AFrameThatWaitsIsDrawnWithEveryImageDecoded) {
    writeImage("bed.png");
    director().replaceScene(sceneShowing({"bed.png"}));
    stepFrames(1);
    EXPECT_TRUE(director().drawNow());
    const Image* drawn = firstImageDrawn();
    ASSERT_NE(drawn, nullptr);
    // Two pixels of four bytes: the picture was drawn with the decoded data and not with an empty
    // image.
    EXPECT_EQ(drawn->pixels().size(), 8u);
    EXPECT_FALSE(m_engine.images().isDecoding());
}

// The pixels of a hand-made image come when the test gives them, so the window's wait is seen exactly.
TEST_F(DecodedImagesTest, AWindowFrameWhoseImagesAreOnTheirWayIsNotDrawn) {
    director().setWaitsForBackgroundWork(false);
    const RefPtr<Image> awaited(new Image("on its way", 1, 1));
    // Gives back the reference that came with new, so the RefPtr is the one owner the test has.
    awaited->release();
    Scene* scene = Scene::create();
    scene->addChild(Sprite::createWithImage(awaited.get()));
    director().replaceScene(scene);
    // The first step puts the scene in place at its end; the second is a full frame with it
    // running.
    stepFrames(2);
    EXPECT_FALSE(director().drawNow());
    EXPECT_EQ(m_renderer->framesDrawn(), 0u) << "the window keeps its last frame";

    // One pixel of four bytes. No step is needed after it: the same frame can be drawn as soon as
    // the pixels are there.
    awaited->receivePixels({1, 2, 3, 4});
    EXPECT_TRUE(director().drawNow());
    EXPECT_EQ(firstImageDrawn(), awaited.get());
}

// Meanwhile the textures of the pixels there already are made, each as its pixels come, rather than all
// of them waiting beside those made.
TEST_F(DecodedImagesTest, AWindowMakesTheTexturesOfThePixelsThereWhileOthersAreOnTheirWay) {
    director().setWaitsForBackgroundWork(false);
    const RefPtr<Image> awaited(new Image("on its way", 1, 1));
    awaited->release();
    const RefPtr<Image> there(new Image("there", 1, 1, {5, 6, 7, 8}));
    there->release();
    Scene* scene = Scene::create();
    scene->addChild(Sprite::createWithImage(awaited.get()));
    scene->addChild(Sprite::createWithImage(there.get()));
    director().replaceScene(scene);
    stepFrames(1);
    EXPECT_FALSE(director().drawNow());
    EXPECT_EQ(m_renderer->lastPrepared(), std::vector<const Image*>{there.get()});
}

// A window frame decodes nothing on its own thread: it takes what the decoding threads have finished.
TEST_F(DecodedImagesTest, AWindowTakesTheDecodedPixelsAtTheStartOfAFrame) {
    director().setWaitsForBackgroundWork(false);
    writeImage("pillow.png");
    director().replaceScene(sceneShowing({"pillow.png"}));
    // Finished pixels are taken in when a frame starts, so the loop has to step frames and not
    // just wait. Their number depends on the decoding threads.
    while (m_engine.images().isDecoding())
        stepFrames(1);
    EXPECT_TRUE(director().drawNow());
    ASSERT_NE(firstImageDrawn(), nullptr);
    EXPECT_EQ(firstImageDrawn()->pixels().size(), 8u);
}

// A scene that the game's code makes to fade in is decoded only the frame after the outgoing one is torn
// down, when that one's textures are gone; a scene it makes to come at once is decoded at once.
TEST_F(DecodedImagesTest, AWindowDecodesASceneThatFadesInOnlyOnceTheOutgoingOneIsGone) {
    director().setWaitsForBackgroundWork(false);
    writeImage("pony.png");
    writeImage("chair.png");
    RefPtr<Image> pony;
    m_first->scheduleOnce(
        [&] {
            director().replaceSceneWithFade(sceneShowing({"pony.png"}), 1.0f);
            pony = m_engine.images().cached("pony.png");
        },
        0, "fade");
    stepFrames(1);
    ASSERT_TRUE(pony);
    while (*m_firstAlive) {
        EXPECT_FALSE(m_engine.images().isDecoding()) << "while the outgoing scene is shown";
        stepFrames(1);
    }
    EXPECT_FALSE(m_engine.images().isDecoding()) << "in the frame it is torn down";
    EXPECT_TRUE(pony->awaitsPixels());
    stepFrames(1);
    EXPECT_TRUE(m_engine.images().isDecoding() || !pony->awaitsPixels());
    m_engine.images().finishDecoding();
    EXPECT_EQ(pony->pixels().size(), 8u);

    director().runningScene()->scheduleOnce([this] { director().replaceScene(sceneShowing({"chair.png"})); },
                                            0, "cut");
    stepFrames(1);
    const Image* chair = m_engine.images().cached("chair.png");
    ASSERT_NE(chair, nullptr);
    EXPECT_TRUE(m_engine.images().isDecoding() || !chair->awaitsPixels());
}

// The renderer's copies the frame did not draw go with them.
TEST_F(DecodedImagesTest, ImagesOnlyATornDownSceneShowedGoAtTheEndOfItsFrame) {
    for (const char* file : {"sofa.png", "lamp.png", "rug.png"})
        writeImage(file);
    director().replaceScene(sceneShowing({"sofa.png", "lamp.png"}));
    stepFrames(1);
    director().replaceScene(sceneShowing({"lamp.png", "rug.png"}));
    stepFrames(1);
    stepFrames(1);
    EXPECT_EQ(m_renderer->undrawnCopiesReleases(), 2u) << "at each teardown";
    EXPECT_EQ(m_engine.images().size(), 2u) << "lamp and rug";
    Image* lamp = m_engine.images().image("lamp.png");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->referenceCount(), 2u) << "the cache's and the sprite's";
}

}  // namespace
}  // namespace engine::testing
