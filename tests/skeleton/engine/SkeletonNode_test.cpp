#include "skeleton/SkeletonNode.h"

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlDecoders.h"
#include "engine/services/ImageCache.h"
#include "skeleton/Atlas.h"
#include "skeleton/EngineAssets.h"
#include "skeleton/SkeletonJsonReader.h"

namespace skeleton {
namespace {

using test::kPsxDisk;
using test::kRay3k;

constexpr float kDt = 1.0f / 60;

// Two slots on "arm": a 10 x 20 region, and an additive one at half alpha above it; "move" takes the arm
// from x 0 to 60 in 1 s.
constexpr const char* kJson =
    R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "rotation": 90}],
    "slots": [{"name": "body", "bone": "arm", "attachment": "box"},
              {"name": "glow", "bone": "arm", "attachment": "box", "color": "ffffff80", "blend": "additive"}],
    "skins": [{"name": "default", "attachments": {"body": {"box": {"width": 10, "height": 20}},
                                                  "glow": {"box": {"width": 10, "height": 20}}}}],
    "animations": {"move": {"bones": {"arm": {"translate": [{"x": 0}, {"time": 1, "x": 60}]}}},
                   "swap": {"drawOrder": [{"offsets": [{"slot": "body", "offset": 1}]}]}}})";

// Records, in its own update, where the parent skeleton's bone is.
class BoneReader : public engine::Node {
public:
    void update(float /*dt*/) override {
        const Bone* bone = static_cast<SkeletonNode*>(parent())->findBone("arm");
        seen.push_back(bone->worldX());
    }
    std::vector<float> seen;
};

class SkeletonNodeTest : public ::testing::Test {
protected:
    SkeletonNodeTest() : m_data(SkeletonJsonReader(nullptr).readText(kJson)) {
        m_scene = engine::Scene::create();
        m_engine.director().runWithScene(m_scene.get());
    }

    // A node on the test's data, added to the running scene.
    SkeletonNode* addNode() {
        SkeletonNode* node = SkeletonNode::createWithData(m_data.get(), nullptr);
        m_scene->addChild(node);
        return node;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            m_engine.director().step(kDt);
    }
    static std::vector<engine::TriangleMesh> meshes(SkeletonNode& node,
                                                    const engine::AffineTransform& world) {
        engine::DrawList list;
        node.draw(list, world);
        std::vector<engine::TriangleMesh> result;
        for (const engine::DrawCommand& command : list.commands())
            result.push_back(std::get<engine::TriangleMesh>(command));
        return result;
    }

    engine::Engine m_engine{engine::withSdlDecoders({})};  // the pages of the exports are drawn
    std::unique_ptr<SkeletonData> m_data;
    engine::RefPtr<engine::Scene> m_scene;
};

TEST_F(SkeletonNodeTest, FromFilesIsPosedBeforeTheFirstFrame) {
    SKIP_WITHOUT_EXTERNAL(kRay3k);
    const engine::RefPtr<SkeletonNode> node =
        SkeletonNode::createWithFiles(kRay3k + "ray3k.json", kRay3k + "textures.atlas", 1);
    ASSERT_TRUE(node->skeleton());
    const Bone* logo = node->findBone("ray3k-logo");
    ASSERT_TRUE(logo);
    EXPECT_FLOAT_EQ(logo->worldX(), 512 + 119.05f);
    EXPECT_FLOAT_EQ(logo->worldY(), 288);
    EXPECT_EQ(node->animationNames(), (std::vector<std::string>{"animation", "stand"}));
    EXPECT_FALSE(node->findBone("nope"));
}

TEST_F(SkeletonNodeTest, AdvancesItsTracksEachFrameBeforeChildrenReadTheBones) {
    SkeletonNode* node = addNode();
    auto* reader = new BoneReader();
    node->addChild(reader);
    reader->scheduleUpdate();
    reader->release();
    ASSERT_TRUE(node->setAnimation(0, "move", false));
    frames(30);
    EXPECT_NEAR(node->findBone("arm")->worldX(), 30, 1e-3);
    frames(1);
    EXPECT_NEAR(node->findBone("arm")->worldX(), 31, 1e-3);
    ASSERT_FALSE(reader->seen.empty());
    EXPECT_FLOAT_EQ(reader->seen.back(), node->findBone("arm")->worldX());
    EXPECT_FLOAT_EQ(node->findBone("arm")->worldRotation(), 90);
    EXPECT_FLOAT_EQ(node->findBone("arm")->rotation(), 90);
}

// Updates leave the world transforms to whoever reads them: a bone kept reads the last update's pose once
// the node is posed, and a drawing poses the node itself.
TEST_F(SkeletonNodeTest, ABoneKeptReadsTheLastUpdatesPoseOncePosedAndADrawingPosesTheNode) {
    SkeletonNode* node = addNode();
    const Bone* arm = node->findBone("arm");
    ASSERT_TRUE(arm);
    ASSERT_TRUE(node->setAnimation(0, "move", false));
    frames(30);
    node->poseWorld();
    EXPECT_NEAR(arm->worldX(), 30, 1e-3);
    frames(1);
    EXPECT_EQ(meshes(*node, engine::AffineTransform::identity()).size(), 2u);
    EXPECT_NEAR(arm->worldX(), 31, 1e-3);
}

TEST_F(SkeletonNodeTest, QueueAndSetupPoseThroughTheNode) {
    SkeletonNode* node = addNode();
    node->setAnimation(1, "move", false);
    node->addAnimation(1, "swap", true);
    frames(61);
    EXPECT_EQ(node->currentAnimationNames(), (std::vector<std::string>{"", "swap"}));
    node->clearTrack(1);
    node->setToSetupPose();
    EXPECT_FLOAT_EQ(node->findBone("arm")->worldX(), 0);
    EXPECT_EQ(node->skeleton()->drawOrder(), (std::vector<size_t>{0, 1}));
    std::vector<engine::EventField> fields;
    node->describe(fields);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].name, "animations");
    EXPECT_EQ(std::get<std::vector<std::string>>(fields[0].value), (std::vector<std::string>{"", ""}));
}

TEST_F(SkeletonNodeTest, DrawsSlotsInDrawOrderInDesignSpace) {
    SkeletonNode* node = addNode();
    node->setOpacity(128);
    node->setColor({255, 0, 255});
    const std::vector<engine::TriangleMesh> drawn =
        meshes(*node, engine::AffineTransform::translation(100, 200));
    ASSERT_EQ(drawn.size(), 2u);
    const engine::TriangleMesh& body = drawn[0];
    EXPECT_EQ(body.blend, engine::BlendMode::Normal);
    EXPECT_EQ(body.indices, (std::vector<uint16_t>{0, 1, 2, 2, 3, 0}));
    ASSERT_EQ(body.vertices.size(), 4u);
    // The arm turns the box a quarter: its bottom-left (-5, -10) lands at (10, -5).
    EXPECT_NEAR(body.vertices[0].position.x, 100 + 10, 1e-4);
    EXPECT_NEAR(body.vertices[0].position.y, 200 - 5, 1e-4);
    EXPECT_EQ(body.vertices[0].uv, (engine::Vec2{0, 1}));
    EXPECT_EQ(body.vertices[0].color, (engine::Color4{255, 0, 255, 128}));
    EXPECT_EQ(drawn[1].blend, engine::BlendMode::Additive);
    EXPECT_EQ(drawn[1].vertices[0].color.a, 64);

    node->setAnimation(0, "swap", false);
    frames(1);
    EXPECT_EQ(meshes(*node, {})[0].blend, engine::BlendMode::Additive);
}

TEST_F(SkeletonNodeTest, ThirdPartyExportDrawsEveryAttachment) {
    SKIP_WITHOUT_EXTERNAL(kPsxDisk);
    const engine::RefPtr<SkeletonNode> node =
        SkeletonNode::createWithFiles(kPsxDisk + "PSX Disk.json", kPsxDisk + "PSX Disk.atlas", 1);
    m_scene->addChild(node.get());
    node->setAnimation(0, "Disk Front", true);
    frames(90);
    const std::vector<engine::TriangleMesh> drawn = meshes(*node, {});
    ASSERT_EQ(drawn.size(), 3u);
    for (const engine::TriangleMesh& mesh : drawn) {
        EXPECT_TRUE(mesh.image);
        for (const engine::MeshVertex& vertex : mesh.vertices) {
            EXPECT_LT(std::abs(vertex.position.x), 300);
            EXPECT_LT(std::abs(vertex.position.y), 300);
            EXPECT_TRUE(vertex.uv.x >= 0 && vertex.uv.x <= 1 && vertex.uv.y >= 0 && vertex.uv.y <= 1);
        }
    }
    EXPECT_NEAR(node->findBone("ArtBone")->rotation(), -270, 0.1);
    // The node holds its page, so the cache keeps it.
    m_engine.images().removeUnusedImages();
    EXPECT_EQ(meshes(*node, {})[0].image, drawn[0].image);
}

TEST_F(SkeletonNodeTest, UnreadableFilesGiveAnEmptyNodeThatIsSafeToUse) {
    SKIP_WITHOUT_EXTERNAL(kRay3k);
    const engine::RefPtr<SkeletonNode> node =
        SkeletonNode::createWithFiles("missing.json", kRay3k + "textures.atlas");
    const engine::RefPtr<SkeletonNode> noAtlas =
        SkeletonNode::createWithFiles(kRay3k + "ray3k.json", "missing.atlas");
    for (SkeletonNode* empty : {node.get(), noAtlas.get()}) {
        m_scene->addChild(empty);
        EXPECT_FALSE(empty->skeleton());
        EXPECT_FALSE(empty->setAnimation(0, "animation", true));
        EXPECT_FALSE(empty->addAnimation(0, "animation", true));
        empty->clearTrack(0);
        empty->clearTracks();
        empty->setToSetupPose();
        EXPECT_FALSE(empty->findBone("root"));
        EXPECT_TRUE(empty->animationNames().empty());
        frames(2);
        EXPECT_TRUE(meshes(*empty, {}).empty());
        std::vector<engine::EventField> fields;
        empty->describe(fields);
        EXPECT_TRUE(std::get<std::vector<std::string>>(fields.at(0).value).empty());
    }
}

TEST_F(SkeletonNodeTest, DataKeepsTheAtlasItWasReadWith) {
    SKIP_WITHOUT_EXTERNAL(kRay3k);
    EngineAssets assets(m_engine);
    std::unique_ptr<Atlas> atlas = assets.loadAtlas(kRay3k + "textures.atlas");
    std::unique_ptr<SkeletonData> data = assets.readSkeleton(kRay3k + "libgdx.json", atlas.get(), 1);
    ASSERT_TRUE(data);
    const Atlas* kept = atlas.get();
    data->keepAtlas(std::move(atlas));
    EXPECT_EQ(data->keptAtlas(), kept);
    const engine::RefPtr<SkeletonNode> node = SkeletonNode::createWithData(data.get(), data->keptAtlas());
    EXPECT_EQ(meshes(*node, {}).size(), 20u);  // the slots with a setup attachment
}

TEST_F(SkeletonNodeTest, SharedDataOutlivesItsNodes) {
    SkeletonNode* first = addNode();
    SkeletonNode* second = addNode();
    first->setAnimation(0, "move", false);
    frames(10);
    first->removeFromParent();
    frames(50);
    second->setAnimation(0, "move", false);
    frames(61);
    EXPECT_NEAR(second->findBone("arm")->worldX(), 60, 1e-3);
}

}  // namespace
}  // namespace skeleton
