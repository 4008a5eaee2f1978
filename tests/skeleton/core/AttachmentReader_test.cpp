#include <gtest/gtest.h>

#include "TestSupport.h"
#include "skeleton/Atlas.h"
#include "skeleton/Attachment.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonJsonReader.h"

namespace skeleton {
namespace {

// A page with a region for every name the cases below may look up, so a wrong lookup finds a wrong one.
constexpr const char* kAtlas =
    "page.png\nsize: 64, 64\n"
    "torso\n  bounds: 0, 0, 8, 8\n"
    "goblin/torso\n  bounds: 8, 0, 8, 8\n"
    "goblin/alt\n  bounds: 16, 0, 8, 8\n";

struct RegionCase {
    const char* what;
    const char* attachment;  // the skin entry keyed "torso"
    const char* region;
};

void PrintTo(const RegionCase& regionCase, std::ostream* out) {
    *out << regionCase.what;
}

class RegionLookupTest : public ::testing::TestWithParam<RegionCase> {};

TEST_P(RegionLookupTest, FallsBackFromPathToNameToSkinKey) {
    const std::unique_ptr<Atlas> atlas = Atlas::parse(kAtlas, "");
    ASSERT_TRUE(atlas);
    const std::string json = R"({"bones": [{"name": "root"}],
        "slots": [{"name": "body", "bone": "root", "attachment": "torso"}],
        "skins": [{"name": "default", "attachments": {"body": {
            "base": {"type": "mesh", "path": "torso", "uvs": [0, 0, 1, 0, 1, 1], "triangles": [0, 1, 2],
                     "vertices": [0, 0, 8, 0, 8, 8]},
            "torso": )" + std::string(GetParam().attachment) +
                             "}}}]}";
    const std::unique_ptr<SkeletonData> data = SkeletonJsonReader(atlas.get()).readText(json);
    ASSERT_TRUE(data);
    // The skin keeps it under its key, so the slot's setup attachment still finds it.
    const Skeleton skeleton(*data);
    const Attachment* torso = skeleton.slots()[0].attachment();
    ASSERT_TRUE(torso);
    EXPECT_EQ(torso->name(), "torso");
    EXPECT_EQ(torso->region(), atlas->findRegion(GetParam().region));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegionLookupTest,
    ::testing::Values(
        RegionCase{"KeyAlone", R"({"width": 8, "height": 8})", "torso"},
        RegionCase{"RenamedRegion", R"({"name": "goblin/torso", "width": 8, "height": 8})", "goblin/torso"},
        RegionCase{"PathBeforeName", R"({"name": "goblin/torso", "path": "goblin/alt"})", "goblin/alt"},
        RegionCase{"RenamedMesh", R"({"type": "mesh", "name": "goblin/torso", "uvs": [0, 0],
                                                    "triangles": [], "vertices": [0, 0]})",
                   "goblin/torso"},
        RegionCase{"RenamedLinkedMesh", R"({"type": "linkedmesh", "name": "goblin/torso", "parent": "base"})",
                   "goblin/torso"}),
    [](const ::testing::TestParamInfo<RegionCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace skeleton
