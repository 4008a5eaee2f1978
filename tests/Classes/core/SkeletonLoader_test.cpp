#include "core/SkeletonLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExternalExports.h"
#include "core/Globals.h"
#include "engine/core/Ref.h"
#include "engine/core/TestEngine.h"
#include "engine/services/FileLookup.h"
#include "engine/services/SettingsStore.h"
#include "skeleton/SkeletonNode.h"

namespace {

// Third-party exports: two skeletons on one atlas.
const std::string kRay3k = external::folder("spine-3.8-ray3k");
constexpr const char* kAtlas = "textures.atlas";
constexpr const char* kRay = "ray3k.json";
constexpr const char* kGdx = "libgdx.json";

class SkeletonLoaderTest : public engine::testing::TestEngine {
protected:
    SkeletonLoaderTest() {
        m_engine.files().setSearchPaths({kRay3k});
        // As the launch leaves the store.
        store().setInteger("SpineIndex", 1);
        store().setInteger("SpineResetData", 1000);
    }
    ~SkeletonLoaderTest() override { SkeletonLoader::releaseCache(); }
    void SetUp() override { SKIP_WITHOUT_EXTERNAL(kRay3k); }

    engine::SettingsStore& store() { return m_engine.store(); }
    size_t logLinesWith(const std::string& text) const {
        size_t count = 0;
        for (const engine::Event& event : eventsOfKind("log"))
            count += std::get<std::string>(*event.field("text")).find(text) != std::string::npos;
        return count;
    }
};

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
    const size_t writes = eventsOfKind("store").size();
    engine::RefPtr<skeleton::SkeletonNode> second = SkeletonLoader::create(kGdx, kAtlas, 2);
    EXPECT_EQ(eventsOfKind("store").size(), writes);
    EXPECT_EQ(logLinesWith("textures.atlas Created From Cache Animations"), 1u);
    // The cache is keyed by atlas: the second load shows the first skeleton, at its scale.
    EXPECT_EQ(second->animationNames(), first->animationNames());

    first.reset();
    second.reset();
    stepFrames(1);
    engine::RefPtr<skeleton::SkeletonNode> third = SkeletonLoader::create(kRay, kAtlas, 1);
    ASSERT_FALSE(third->animationNames().empty());
    EXPECT_TRUE(third->setAnimation(0, third->animationNames().front(), true));
    stepFrames(3);
}

TEST_F(SkeletonLoaderTest, AFlagWithAnEmptySlotParsesAnew) {
    store().setBool("SpineDataFlag_textures.atlas", true);
    store().setInteger("SpineDataIndexNumber_textures.atlas", 7);
    engine::RefPtr<skeleton::SkeletonNode> node = SkeletonLoader::create(kRay, kAtlas, 1);
    EXPECT_NE(node->skeleton(), nullptr);
    EXPECT_EQ(mydata[7], nullptr);
}

TEST_F(SkeletonLoaderTest, AFullCacheParsesWithoutCaching) {
    store().setInteger("SpineIndex", kSkeletonCacheSlots);
    engine::RefPtr<skeleton::SkeletonNode> node = SkeletonLoader::create(kRay, kAtlas, 1);
    EXPECT_NE(node->skeleton(), nullptr);
    EXPECT_FALSE(store().getBool("SpineDataFlag_textures.atlas"));
    EXPECT_EQ(store().getInteger("SpineIndex"), kSkeletonCacheSlots);
}

TEST_F(SkeletonLoaderTest, UnreadableFilesEnterNothingAndGiveAnEmptyNode) {
    struct Case {
        const char* json;
        const char* atlas;
        const char* logLine;
    };
    for (const Case& c : std::vector<Case>{{kRay, "missing.atlas", "Error reading atlas file."},
                                           {"missing.json", kAtlas, "Error reading skeleton data file."}}) {
        SCOPED_TRACE(c.atlas);
        engine::RefPtr<skeleton::SkeletonNode> node = SkeletonLoader::create(c.json, c.atlas, 1);
        EXPECT_EQ(node->skeleton(), nullptr);
        EXPECT_FALSE(node->setAnimation(0, "anything", true));
        EXPECT_EQ(logLinesWith(c.logLine), 1u);
        EXPECT_EQ(store().getInteger("SpineIndex"), 1);
    }
}

}  // namespace
