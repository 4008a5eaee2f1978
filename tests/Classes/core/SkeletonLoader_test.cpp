#include "core/SkeletonLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Classes/SavedGlobals.h"
#include "Classes/SkeletonCacheRelease.h"
#include "ExternalExports.h"
#include "core/AppDelegate.h"
#include "core/Globals.h"
#include "engine/core/Ref.h"
#include "engine/core/TestEngine.h"
#include "engine/scene/Scene.h"
#include "engine/services/FileLookup.h"
#include "engine/services/SettingsStore.h"
#include "skeleton/SkeletonNode.h"

namespace {

// Third-party exports: two skeletons on one atlas.
const std::string kRay3k = external::folder("spine-3.8-ray3k");
constexpr const char* kAtlas = "textures.atlas";
constexpr const char* kRay = "ray3k.json";
constexpr const char* kGdx = "libgdx.json";

class SkeletonLoaderTest : private SkeletonCacheRelease, public engine::testing::TestEngine {
protected:
    SkeletonLoaderTest() {
        m_engine.files().setSearchPaths({kRay3k});
        // As the launch leaves the store.
        store().setInteger("SpineIndex", 1);
        store().setInteger("SpineResetData", 1000);
    }
    void SetUp() override { SKIP_WITHOUT_EXTERNAL(kRay3k); }

    engine::SettingsStore& store() { return m_engine.store(); }
    size_t logLinesWith(const std::string& text) const {
        size_t count = 0;
        // The comparison adds 0 or 1, so a line counts once however often it contains the text.
        for (const engine::Event& event : eventsOfKind("log"))
            count += std::get<std::string>(*event.field("text")).find(text) != std::string::npos;
        return count;
    }

private:
    SavedGlobals m_savedGlobals;  // the kill test launches
};

// The first load takes slot 1, the value SpineIndex held, and moves SpineIndex on to 2. The atlas
// name is recorded under "1000", the old SpineResetData, which then becomes 1001. A launch uses
// these records to find the flags it must clear.
TEST_F(SkeletonLoaderTest, FirstLoadParsesAndEntersTheAtlasInTheCache) {
    engine::RefPtr<skeleton::SkeletonNode> node = SkeletonLoader::create(kRay, kAtlas, 1);
    ASSERT_NE(node->skeleton(), nullptr);
    EXPECT_TRUE(store().getBool("SpineDataFlag_textures.atlas"));
    EXPECT_EQ(store().getInteger("SpineDataIndexNumber_textures.atlas"), 1);
    EXPECT_EQ(store().getInteger("SpineIndex"), 2);
    EXPECT_EQ(store().getString("1000"), kAtlas);
    EXPECT_EQ(store().getInteger("SpineResetData"), 1001);
    EXPECT_NE(mydata[1], nullptr);
}

TEST_F(SkeletonLoaderTest, ACachedAtlasParsesNothingAndOutlivesItsNodes) {
    engine::RefPtr<skeleton::SkeletonNode> first = SkeletonLoader::create(kRay, kAtlas, 1);
    // Any store write by the second load would raise this count, so an equal count shows that it
    // entered nothing new.
    const size_t writes = eventsOfKind("store").size();
    engine::RefPtr<skeleton::SkeletonNode> second = SkeletonLoader::create(kGdx, kAtlas, 2);
    EXPECT_EQ(eventsOfKind("store").size(), writes);
    EXPECT_EQ(logLinesWith("textures.atlas Created From Cache Animations"), 1u);
    // The cache is keyed by atlas: the second load shows the first skeleton, at its scale.
    EXPECT_EQ(second->animationNames(), first->animationNames());

    // If the nodes owned the cached skeleton, dropping both would leave the third one without
    // valid data. Playing an animation for a few frames makes it use that data.
    first.reset();
    second.reset();
    stepFrames(1);
    engine::RefPtr<skeleton::SkeletonNode> third = SkeletonLoader::create(kRay, kAtlas, 1);
    ASSERT_FALSE(third->animationNames().empty());
    EXPECT_TRUE(third->setAnimation(0, third->animationNames().front(), true));
    stepFrames(3);
}

// Models a store left by an earlier process: it claims slot 7 for the atlas, but nothing is in
// memory there. The loader has to check the slot as well as the flag, and it does not fill slot 7
// afterwards.
TEST_F(SkeletonLoaderTest, AFlagWithAnEmptySlotParsesAnew) {
    store().setBool("SpineDataFlag_textures.atlas", true);
    store().setInteger("SpineDataIndexNumber_textures.atlas", 7);
    engine::RefPtr<skeleton::SkeletonNode> node = SkeletonLoader::create(kRay, kAtlas, 1);
    EXPECT_NE(node->skeleton(), nullptr);
    EXPECT_EQ(mydata[7], nullptr);
}

// SpineIndex equal to kSkeletonCacheSlots is one past the last slot. The node still gets its
// skeleton, but neither the flag nor the index changes, so no later load is sent to a slot outside
// the array.
TEST_F(SkeletonLoaderTest, AFullCacheParsesWithoutCaching) {
    store().setInteger("SpineIndex", kSkeletonCacheSlots);
    engine::RefPtr<skeleton::SkeletonNode> node = SkeletonLoader::create(kRay, kAtlas, 1);
    EXPECT_NE(node->skeleton(), nullptr);
    EXPECT_FALSE(store().getBool("SpineDataFlag_textures.atlas"));
    EXPECT_EQ(store().getInteger("SpineIndex"), kSkeletonCacheSlots);
}

TEST_F(SkeletonLoaderTest, UnreadableFilesEnterNothingAndGiveAnEmptyNodeReportedMissing) {
    // A directory with the name of a skeleton file: the path exists, but reading it as a file
    // fails.
    std::filesystem::create_directory(m_writableDir + "/folder.json");
    // The atlas file opens, but the region's xy values are letters, so this one fails in parsing
    // instead of in finding the file.
    std::ofstream(m_writableDir + "/broken.atlas") << "p.png\nsize: 8,8\nr\n  xy: a, b\n";
    m_engine.files().setSearchPaths(
        {std::string(PP_SHARED_DIR) + "/external/spine-3.8-ray3k", m_writableDir});
    struct Case {
        const char* json;
        const char* atlas;
        const char* logLine;
        const char* kind;
        const char* file;
    };
    for (const Case& c : std::vector<Case>{
             {kRay, "missing.atlas", "Error reading atlas file.", "atlas", "missing.atlas"},
             {kRay, "broken.atlas", "Error reading atlas file.", "atlas", "broken.atlas"},
             {"missing.json", kAtlas, "Error reading skeleton data file.", "skeleton", "missing.json"},
             {"folder.json", kAtlas, "Error reading skeleton data file.", "skeleton", "folder.json"}}) {
        SCOPED_TRACE(c.file);
        // Events are dropped for each case, so the counts of exactly one log line and one
        // "missing" event belong to that case alone.
        m_events.clear();
        engine::RefPtr<skeleton::SkeletonNode> node = SkeletonLoader::create(c.json, c.atlas, 1);
        EXPECT_EQ(node->skeleton(), nullptr);
        EXPECT_FALSE(node->setAnimation(0, "anything", true));
        EXPECT_EQ(logLinesWith(c.logLine), 1u);
        const std::vector<engine::Event> missing = eventsOfKind("missing");
        ASSERT_EQ(missing.size(), 1u);
        EXPECT_EQ(std::get<std::string>(*missing[0].field("kind")), c.kind);
        EXPECT_EQ(std::get<std::string>(*missing[0].field("file")), c.file);
        // SpineIndex still names slot 1, so a failed load does not use up a slot.
        EXPECT_EQ(store().getInteger("SpineIndex"), 1);
    }
}

// A run killed between the cache's writes for one atlas leaves the store as it stood after one of them
// (the engine writes its store at a frame's end, but a store in the field may come from a run that wrote
// every flush at once). The next run, whatever it found, must show that atlas's own skeleton, even when
// another atlas now fills the slot the store still names.
class SkeletonCacheKillTest : public SkeletonLoaderTest {
protected:
    static constexpr const char* kGirl = "Girl.atlas";
    static constexpr const char* kPet = "Character_1.atlas";
    // The cache makes five writes per atlas.
    static constexpr int kWrites = 5;

    SkeletonCacheKillTest() { m_engine.files().setSearchPaths({PP_RESOURCES_DIR}); }
    // The generated pack alone: no third-party export is needed.
    void SetUp() override {}
    // The AppDelegate outlives this test, so the scene factory that a simulated run gave it is
    // removed again.
    ~SkeletonCacheKillTest() override { AppDelegate::instance()->setFirstScene(nullptr); }

    // The store file as it stood right after each of the cache's writes for the girl.
    std::vector<std::string> storesAfterEachWrite() {
        std::vector<std::string> stores;
        const std::string file = store().filePath();
        const auto copyFile = [&](const engine::Event& event) {
            if (event.kind != "store")
                return;
            // Forces the file to disk inside the listener. Otherwise the store would wait for the
            // end of a frame, and the copies would not differ write by write.
            store().flush();
            store().writePending();
            const std::string copy = file + ".write" + std::to_string(stores.size() + 1);
            std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
            stores.push_back(copy);
        };
        const engine::EventHub::ListenerId listener = m_engine.events().addListener(copyFile);
        engine::RefPtr<skeleton::SkeletonNode> girl = SkeletonLoader::create("Girl.json", kGirl, 1);
        // The listener refers to locals of this function, so it has to go before the function
        // returns.
        m_engine.events().removeListener(listener);
        EXPECT_EQ(stores.size(), static_cast<size_t>(kWrites));
        // The node goes first because it may still use the cached skeleton. Emptying the cache
        // then gives the next simulated run what a new process has: a filled store and no
        // skeletons in memory.
        girl.reset();
        SkeletonLoader::releaseCache();
        return stores;
    }

    // A new process on that store: its launch, then the pet's skeleton before the girl's. The girl's
    // animations, or none when her node shows nothing.
    std::vector<std::string> nextRunGirlAnimations(const std::string& storeFile) {
        const std::string folder = m_writableDir + "/next";
        // Every pass uses the same folder, so the store left by the previous run has to be
        // removed.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(storeFile, folder + "/settings.xml");
        engine::EngineOptions options;
        options.resourcesDir = PP_RESOURCES_DIR;
        options.writableDir = folder;
        engine::Engine next(std::move(options));
        AppDelegate& application = AppDelegate::initialise();
        application.setFirstScene([] { return engine::Scene::create(); });
        application.applicationDidFinishLaunching();
        // The launch sets SpineIndex back to 1, so the pet takes slot 1, the very slot the
        // interrupted run had given the girl. A loader that trusted a leftover flag and slot
        // number would now show the pet under the girl's name.
        engine::RefPtr<skeleton::SkeletonNode> pet = SkeletonLoader::create("Character_1.json", kPet, 1);
        engine::RefPtr<skeleton::SkeletonNode> girl = SkeletonLoader::create("Girl.json", kGirl, 1);
        EXPECT_NE(pet->animationNames(), girl->animationNames());
        // The pet's atlas is recorded under 1000, so the girl's comes next, under 1001.
        EXPECT_EQ(next.store().getString("1001"), kGirl)
            << "recorded, so that the launch after clears her flag";
        std::vector<std::string> names = girl->animationNames();
        // Both nodes and then the cache are released while the engine they were made in still
        // exists. The names were copied before that.
        pet.reset();
        girl.reset();
        SkeletonLoader::releaseCache();
        return names;
    }
};

TEST_F(SkeletonCacheKillTest, TheNextRunShowsTheAtlasOwnSkeletonWhereverTheKillLanded) {
    const std::vector<std::string> girlAnimations =
        engine::RefPtr<skeleton::SkeletonNode>(skeleton::SkeletonNode::createWithFiles("Girl.json", kGirl, 1))
            ->animationNames();
    ASSERT_FALSE(girlAnimations.empty());
    const std::vector<std::string> stores = storesAfterEachWrite();
    // Killed after write k, for k = 1 ... 4.
    for (int killedAfter = 1; killedAfter < kWrites; ++killedAfter) {
        SCOPED_TRACE("killed after write " + std::to_string(killedAfter));
        // Copy k is at index k - 1: a kill after write 4 uses stores[3]. The fifth copy is left
        // out, since by then the entry is complete.
        EXPECT_EQ(nextRunGirlAnimations(stores[static_cast<size_t>(killedAfter - 1)]), girlAnimations);
    }
}

}  // namespace
