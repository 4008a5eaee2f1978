#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EventHub.h"
#include "engine/core/RecordingAction.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/RenderTarget.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TrackingNode.h"
#include "engine/services/ImageCache.h"
#include "engine/services/PngWriter.h"

namespace engine::testing {
namespace {

EngineOptions quietOptions(const std::filesystem::path& folder) {
    EngineOptions options;
    options.resourcesDir = folder.string();
    options.writableDir = folder.string();
    return options;
}

// Hands back one byte, its mark, as every off-screen picture.
class MarkedRenderer : public NullRenderer {
public:
    explicit MarkedRenderer(uint8_t mark) : m_mark(mark) {}
    bool drawOffscreen(const DrawList&, int, int) override { return true; }
    std::vector<uint8_t> readOffscreen() override { return {m_mark}; }

private:
    uint8_t m_mark;
};

class EngineTest : public ::testing::Test {
protected:
    // The folder is named after the running test, so tests with different names do not share
    // files. It is removed again with the fixture.
    EngineTest()
        : m_folder(std::filesystem::temp_directory_path() /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name()) {
        std::filesystem::create_directories(m_folder);
    }
    ~EngineTest() override { std::filesystem::remove_all(m_folder); }
    std::filesystem::path m_folder;
};

TEST_F(EngineTest, MostRecentLiveEngineIsCurrent) {
    EXPECT_FALSE(Engine::hasCurrent());
    {
        Engine outer(quietOptions(m_folder));
        EXPECT_EQ(&Engine::current(), &outer);
        {
            // The inner scope ends first, so destroying the newer engine must bring the outer one
            // back as current.
            Engine inner(quietOptions(m_folder));
            EXPECT_EQ(&Engine::current(), &inner);
        }
        EXPECT_EQ(&Engine::current(), &outer);
    }
    EXPECT_FALSE(Engine::hasCurrent());
}

// Engines may go in any order: the one made last of those still alive is current.
TEST_F(EngineTest, TheLastMadeOfTheLiveEnginesIsCurrentWhateverOrderTheyGoIn) {
    const std::vector<std::array<size_t, 3>> orders = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                                       {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (const std::array<size_t, 3>& order : orders) {
        SCOPED_TRACE(::testing::PrintToString(order));
        std::array<std::optional<Engine>, 3> engines;
        for (std::optional<Engine>& engine : engines)
            engine.emplace(quietOptions(m_folder));
        for (const size_t gone : order) {
            engines[gone].reset();
            const auto last =
                std::find_if(engines.rbegin(), engines.rend(),
                             [](const std::optional<Engine>& engine) { return engine.has_value(); });
            if (last == engines.rend())
                EXPECT_FALSE(Engine::hasCurrent());
            else
                EXPECT_EQ(&Engine::current(), &**last);
        }
    }
}

// Whichever engine is current, a node runs its actions and timers in the engine it was made in.
TEST_F(EngineTest, ANodeRunsItsActionsAndTimersInTheEngineItWasMadeIn) {
    Engine first(quietOptions(m_folder));
    const RefPtr<Node> node = Node::create();
    Engine second(quietOptions(m_folder));
    node->runAction(RecordingAction::create(1.0f));
    node->scheduleOnce([] {}, 1.0f, "later");
    EXPECT_EQ(&node->engine(), &first);
    EXPECT_EQ(first.actions().numberOfRunningActions(node.get()), 1u);
    EXPECT_EQ(second.actions().numberOfRunningActions(), 0u);
    EXPECT_TRUE(first.scheduler().isScheduled(node.get(), "later"));
    EXPECT_FALSE(second.scheduler().hasEntries());
}

// Each engine's renderer holds the picture of a target of that engine: drawing a target of another
// engine neither reads it back through the wrong renderer nor loses it.
TEST_F(EngineTest, ATargetDrawsWithTheRendererOfItsEngine) {
    const auto marked = [this](uint8_t mark) {
        EngineOptions options = quietOptions(m_folder);
        options.renderer = std::make_unique<MarkedRenderer>(mark);
        return options;
    };
    Engine first(marked(1));
    const RefPtr<RenderTarget> ofFirst = RenderTarget::create(1, 1);
    const RefPtr<Node> node = Node::create();
    ofFirst->render(*node);
    Engine second(marked(2));
    const RefPtr<RenderTarget> ofSecond = RenderTarget::create(1, 1);
    ofSecond->render(*node);
    EXPECT_EQ(ofFirst->pixels(), std::vector<uint8_t>{1});
    EXPECT_EQ(ofSecond->pixels(), std::vector<uint8_t>{2});
}

// Writes cut short by a crash leave their temporaries beside the files: the next start clears them all,
// and nothing else.
TEST_F(EngineTest, StartingClearsWhatCutShortWritesLeftInTheWritableFolder) {
    const std::vector<std::string> leftovers = {"Image_Save.png.tmp-a1B2c3", "Image_Save.png.tmp-ZZZZZZ",
                                                "settings.xml.tmp-000000", "shot 2.png.tmp-q1w2e3"};
    const std::vector<std::string> kept = {"Image_Save.png", "notes.tmp-1", "odd.tmp-abc-de"};
    for (const std::string& name : leftovers)
        std::ofstream(m_folder / name) << "half a file";
    for (const std::string& name : kept)
        std::ofstream(m_folder / name) << "kept";
    std::ofstream(m_folder / "settings.xml") << "<settings/>";
    std::filesystem::create_directories(m_folder / "folder.tmp-abcdef");
    Engine engine(quietOptions(m_folder));
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"Image_Save.png", "folder.tmp-abcdef", "notes.tmp-1",
                                               "odd.tmp-abc-de", "settings.xml"}));
}

TEST_F(EngineTest, TeardownEndsTheScenesAndLetsGoOfEverything) {
    // The flags live outside the engine's scope because they are read after the engine, and the
    // objects it held, should be gone.
    const AliveFlag sceneAlive = aliveFlag();
    const AliveFlag nodeAlive = aliveFlag();
    const AliveFlag actionAlive = aliveFlag();
    Tracking<Scene>* scene = nullptr;
    {
        Engine engine(quietOptions(m_folder));
        scene = Tracking<Scene>::create(sceneAlive);
        auto* node = Tracking<Node>::create(nodeAlive);
        scene->addChild(node);
        engine.director().runWithScene(scene);
        // Cycles only the teardown can break: a timer and an action that hold their own node.
        RefPtr<Node> selfHeld = node;
        // The node holds the timer, the timer's function holds the node, so counting references
        // alone would never free either. The action's onUpdate below closes a second such ring.
        node->schedule([selfHeld](float) {}, 1.0f, "cycle");
        auto* action = RecordingAction::create(100.0f, actionAlive);
        action->onUpdate = [selfHeld](float) {};
        node->runAction(action);
        // This node belongs to no scene, so its running action cannot be found by walking the
        // scenes; teardown has to cope with that too.
        Node* loose = Node::create();
        loose->runAction(RecordingAction::create(1.0f));
        engine.director().step(1.0f / 60);
        engine.director().replaceScene(Scene::create());
        // The replacement is still waiting for the next step: the old scene has not left yet.
        // Teardown therefore begins with one scene running and another pending.
        EXPECT_EQ(scene->exits, 0);
    }
    EXPECT_FALSE(*sceneAlive);
    EXPECT_FALSE(*nodeAlive);
    EXPECT_FALSE(*actionAlive);
}

// The core alone, as a port starts out: it reads no picture or font format, and says so once.
TEST_F(EngineTest, WithoutDecodersPicturesAndFontsAreMissingAndTheLogSaysWhy) {
    std::string error;
    ASSERT_TRUE(PngWriter::savePngAtomically((m_folder / "square.png").string(), 1, 1, {1, 2, 3, 4}, error))
        << error;
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", m_folder / "Sans.ttf");
    std::vector<std::string> logLines;  // before the engine, which may still log as it goes
    Engine engine(quietOptions(m_folder));
    engine.events().addListener([&logLines](const Event& event) {
        if (event.kind == "log")
            logLines.push_back(std::get<std::string>(*event.field("text")));
    });

    EXPECT_EQ(engine.images().image("square.png"), nullptr);
    for (int label = 0; label < 2; ++label)
        EXPECT_EQ(Label::createWithTTF("Hi", "Sans.ttf", 20)->contentSize(), Size(0, 0));
    ASSERT_EQ(logLines.size(), 2u);
    EXPECT_NE(logLines[0].find("no image decoder"), std::string::npos) << logLines[0];
    EXPECT_NE(logLines[1].find("no font backend"), std::string::npos) << logLines[1];
}

}  // namespace
}  // namespace engine::testing
