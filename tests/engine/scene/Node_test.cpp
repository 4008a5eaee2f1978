/*
 * Checks the scene tree: transforms, bounding boxes, draw order, tags, running state, type names
 * and layer input switches. Geometry tests map points between a node, its parent and the world and
 * compare them within a small tolerance. Draw order tests visit a tree of DrawingNodes and read
 * each id back from the red channel of its quad, so the order of the draw list becomes a list of
 * numbers. Lifecycle tests attach nodes to a running scene and look at their enter, exit and
 * cleanup counts.
 */
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "engine/core/RecordingAction.h"
#include "engine/core/TestEngine.h"
#include "engine/scene/DrawingNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TrackingNode.h"

// A game class outside any namespace names itself as written.
class Sample_View : public engine::Layer {};

namespace engine::testing {
namespace {

// Rotations and scales such as 0.8 are not exact in float, so results are compared within this
// margin.
constexpr float tolerance = 1e-3f;

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

void expectNear(const Rect& actual, const Rect& expected) {
    expectNear(actual.origin, expected.origin);
    EXPECT_NEAR(actual.size.width, expected.size.width, tolerance);
    EXPECT_NEAR(actual.size.height, expected.size.height, tolerance);
}

// The ids come back in the order of the draw list. std::get throws for any other kind of command,
// so the tree may only hold nodes that draw textured quads or nothing.
std::vector<int> drawnIds(Node& root) {
    DrawList list;
    root.visit(list, AffineTransform::identity());
    std::vector<int> ids;
    for (const DrawCommand& command : list.commands())
        ids.push_back(std::get<TexturedQuad>(command).color.r);
    return ids;
}

using NodeTest = TestEngine;

// Describes one node and a single point given twice: local in the node's own space, inParent where
// that point lands in the parent's. Rotation is in degrees.
struct TransformCase {
    const char* name;
    Vec2 position;
    Vec2 anchor;
    Size size;
    Vec2 scale;
    float rotation;
    Vec2 local;
    Vec2 inParent;
};

TEST_F(NodeTest, NodeToParentTranslatesRotatesScalesAboutTheAnchor) {
    // A point is taken relative to the anchor, scaled, turned and then moved to the position. In
    // "scales about the anchor" the anchor is at local (50, 25), so the corner is at (-50, -25)
    // from it; times (2, 3) that is (-100, -75), and adding (200, 100) gives (100, 25). With y
    // upwards, a clockwise quarter turn takes (10, 0) to (0, -10), hence (100, 90).
    const std::vector<TransformCase> cases = {
        {"plain node: origin at its position", {10, 20}, {0, 0}, {0, 0}, {1, 1}, 0, {0, 0}, {10, 20}},
        {"anchor is the point placed", {200, 100}, {0.5f, 0.5f}, {100, 50}, {1, 1}, 0, {50, 25}, {200, 100}},
        {"anchored corner", {200, 100}, {0.5f, 0.5f}, {100, 50}, {1, 1}, 0, {0, 0}, {150, 75}},
        {"scales about the anchor", {200, 100}, {0.5f, 0.5f}, {100, 50}, {2, 3}, 0, {0, 0}, {100, 25}},
        {"mirrors with a negative scale", {200, 100}, {0, 0}, {100, 50}, {-1, 1}, 0, {10, 0}, {190, 100}},
        {"positive rotation turns clockwise", {100, 100}, {0, 0}, {0, 0}, {1, 1}, 90, {10, 0}, {100, 90}},
        {"rotates about the anchor", {100, 100}, {0.5f, 0.5f}, {20, 20}, {1, 1}, 180, {0, 0}, {110, 110}},
    };
    for (const TransformCase& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Node> node = Node::create();
        node->setPosition(c.position);
        node->setAnchorPoint(c.anchor);
        node->setContentSize(c.size);
        node->setScaleX(c.scale.x);
        node->setScaleY(c.scale.y);
        node->setRotation(c.rotation);
        expectNear(node->nodeToParentTransform().apply(c.local), c.inParent);
    }
}

TEST_F(NodeTest, PlainNodesAnchorAtZeroWithNoSizeAndNoTag) {
    RefPtr<Node> node = Node::create();
    EXPECT_EQ(node->anchorPoint(), Vec2(0, 0));
    EXPECT_EQ(node->contentSize(), Size(0, 0));
    // A tag of -1 means none has been given.
    EXPECT_EQ(node->tag(), -1);
    EXPECT_FALSE(node->isRunning());
}

TEST_F(NodeTest, LayersArePlacedByTheirCornerAndScaleAboutTheirCentre) {
    RefPtr<Layer> layer = Layer::create();
    EXPECT_EQ(layer->contentSize(), Size(1024, 768));
    EXPECT_EQ(layer->anchorPoint(), Vec2(0.5f, 0.5f));
    // With the anchor at the centre and the position at zero, a plain node would be shifted by
    // half its size. A layer maps the point to itself, so its anchor serves only as the pivot.
    expectNear(layer->nodeToParentTransform().apply({300, 200}), {300, 200});
    layer->setScaleX(0.8f);
    // The pivot is the centre, x 512, which stays put. The left edge moves to 512 - 512 * 0.8 =
    // 102.4 and the right edge to 921.6.
    for (float x : {0.0f, 100.0f, 512.0f, 1024.0f})
        expectNear(layer->nodeToParentTransform().apply({x, 50}), {512 + (x - 512) * 0.8f, 50});
    layer->setScaleX(1);
    layer->setPosition(100, -50);
    expectNear(layer->nodeToParentTransform().apply({0, 0}), {100, -50});
    expectNear(layer->boundingBox(), {100, -50, 1024, 768});
}

// A scene holding a layer scaled 0.8 across, holding a 100 x 50 box anchored at its centre.
class ScaledLayerTest : public TestEngine {
protected:
    ScaledLayerTest() {
        m_scene->addChild(m_layer.get());
        m_layer->setScaleX(0.8f);
        m_box->setContentSize({100, 50});
        m_box->setAnchorPoint({0.5f, 0.5f});
        m_box->setPosition(612, 384);
        m_layer->addChild(m_box.get());
    }
    // These initialisers run before the constructor body above, so the three nodes exist by the
    // time it links them.
    RefPtr<Scene> m_scene = Scene::create();
    RefPtr<Layer> m_layer = Layer::create();
    RefPtr<Node> m_box = Node::create();
};

TEST_F(ScaledLayerTest, BoundingBoxIsInTheParentsSpace) {
    // Half the size off the position gives (612 - 50, 384 - 25) = (562, 359). The layer's scale
    // plays no part in the parent's space.
    expectNear(m_box->boundingBox(), {562, 359, 100, 50});
    // In world space the layer's scale about x 512 applies: 562 becomes 512 + 50 * 0.8 = 552 and
    // the right edge, 662, becomes 632. The y values are unchanged.
    expectNear(m_box->convertToWorldSpace({0, 0}), {552, 359});
    expectNear(m_box->convertToWorldSpace({100, 50}), {632, 409});
}

TEST_F(ScaledLayerTest, WorldPointsConvertToNodeSpaceAndBack) {
    expectNear(m_box->convertToNodeSpace({552, 359}), {0, 0});
    expectNear(m_box->convertToNodeSpace({592, 384}), {50, 25});
    // Turning and scaling the box makes the round trip depend on inverting the whole chain, not
    // just an offset.
    m_box->setRotation(30);
    m_box->setScale(1.5f);
    const Vec2 world{600, 400};
    expectNear(m_box->convertToWorldSpace(m_box->convertToNodeSpace(world)), world);
}

TEST_F(ScaledLayerTest, BoundingBoxEnclosesTurnedAndVanishedContent) {
    m_box->setRotation(90);
    // Turned by 90 degrees, the box is 50 wide and 100 high about the same centre: 612 - 25 = 587
    // and 384 - 50 = 334.
    expectNear(m_box->boundingBox(), {587, 334, 50, 100});
    // At scale 0 everything falls onto the anchor's place in the parent. The box is then a point,
    // and still contains that point because its edges count as inside.
    m_box->setScale(0);
    expectNear(m_box->boundingBox(), {612, 384, 0, 0});
    EXPECT_TRUE(m_box->boundingBox().containsPoint({612, 384}));
}

// Parent 1 with children added in the order 2 (z 0), 3 (z -1), 4 (z 0), 5 (z 1), 6 (z -1).
class DrawOrderTest : public TestEngine {
protected:
    DrawOrderTest() {
        const std::vector<std::pair<uint8_t, int>> children = {{2, 0}, {3, -1}, {4, 0}, {5, 1}, {6, -1}};
        for (const auto& [id, z] : children) {
            m_children[id] = DrawingNode::create(id);
            m_parent->addChild(m_children[id], z);
        }
    }
    RefPtr<DrawingNode> m_parent = DrawingNode::create(1);
    // Indexed by id, so entries 0 and 1 stay null. These are plain pointers; the parent's child
    // list is what the tests rely on to keep the nodes.
    DrawingNode* m_children[7] = {};
};

TEST_F(DrawOrderTest, NegativeZFirstThenTheParentThenByZAndArrival) {
    EXPECT_EQ(drawnIds(*m_parent), (std::vector<int>{3, 6, 1, 2, 4, 5}));
}

TEST_F(DrawOrderTest, ReorderingCountsAsArrivingAnew) {
    // The z order does not change, yet 2 now comes after 4, as if just added. Setting 3 to the z
    // it already has likewise puts it after 6.
    m_parent->reorderChild(m_children[2], 0);
    m_children[3]->setLocalZOrder(-1);
    EXPECT_EQ(drawnIds(*m_parent), (std::vector<int>{6, 3, 1, 4, 2, 5}));
    m_children[5]->setLocalZOrder(-2);
    EXPECT_EQ(drawnIds(*m_parent), (std::vector<int>{5, 6, 3, 1, 4, 2}));
}

TEST_F(DrawOrderTest, AddingKeepsTheChildsOwnZOrderUnlessGivenOne) {
    DrawingNode* below = DrawingNode::create(7);
    below->setLocalZOrder(-5);
    // No z is passed, so the child's own -5 holds and sorts it ahead of 3 and 6 at -1.
    m_parent->addChild(below);
    EXPECT_EQ(drawnIds(*m_parent).front(), 7);
}

TEST_F(DrawOrderTest, InvisibleSubtreeDrawsNothingButKeepsRunning) {
    Scene* scene = Scene::create();
    scene->addChild(m_parent.get());
    // Actions only advance through stepped frames, so the tree has to belong to the running scene.
    director().runWithScene(scene);
    m_children[4]->addChild(DrawingNode::create(9));
    m_children[4]->setVisible(false);
    RecordingAction* action = RecordingAction::create(1.0f);
    m_children[4]->runAction(action);
    // Hiding 4 leaves out its child 9 as well, though 9 itself is still visible.
    EXPECT_EQ(drawnIds(*m_parent), (std::vector<int>{3, 6, 1, 2, 5}));
    // Three frames give three updates, so the action on the hidden node was never paused.
    stepFrames(3);
    EXPECT_EQ(action->updates.size(), 3u);
}

TEST_F(DrawOrderTest, OpacityIsTheNodesOwn) {
    m_parent->setOpacity(100);
    DrawList list;
    m_parent->visit(list, AffineTransform::identity());
    for (const DrawCommand& command : list.commands()) {
        const TexturedQuad& quad = std::get<TexturedQuad>(command);
        // Only the parent, whose red is 1, carries alpha 100; its children keep 255.
        EXPECT_EQ(quad.color.a, quad.color.r == 1 ? 100 : 255);
    }
}

TEST_F(DrawOrderTest, GlobalZOrderDrawsAfterLowerOnesAnywhereInTheTree) {
    // The global order outranks the tree: 5 at -1 goes first and 3 at 1 goes last, against their
    // local z of 1 and -1. The rest share the default and keep their tree order of 6, 1, 2, 4.
    m_children[3]->setGlobalZOrder(1);
    m_children[5]->setGlobalZOrder(-1);
    EXPECT_EQ(drawnIds(*m_parent), (std::vector<int>{5, 6, 1, 2, 4, 3}));
}

TEST_F(DrawOrderTest, ChangingChildrenWhileDrawingIsRefusedInDebugBuilds) {
    // onDraw runs from inside the parent's visit, while its children are being walked.
    m_children[2]->onDraw = [this] { m_parent->addChild(Node::create()); };
    // In debug builds the statement runs in a child process that must die with this message. With
    // NDEBUG defined it simply runs and no death is expected.
    EXPECT_DEBUG_DEATH(drawnIds(*m_parent), "children changed while the node is drawn");
}

TEST_F(NodeTest, TagsFindAndRemoveChildren) {
    RefPtr<Node> parent = Node::create();
    Node* tagged = Node::create();
    parent->addChild(Node::create());
    // The second argument is the z order and the third the tag.
    parent->addChild(tagged, 0, 42);
    EXPECT_EQ(parent->childByTag(42), tagged);
    EXPECT_EQ(parent->childByTag(7), nullptr);
    parent->removeChildByTag(42);
    EXPECT_EQ(parent->childByTag(42), nullptr);
    EXPECT_EQ(parent->children().size(), 1u);
}

TEST_F(NodeTest, RunningFollowsMembershipOfTheRunningScene) {
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    auto* parent = Tracking<Node>::create();
    auto* child = Tracking<Node>::create();
    parent->addChild(child);
    // Having a parent is not enough: the parent is outside the running scene, so neither runs.
    EXPECT_FALSE(child->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(child->isRunning());
    // Holds the parent, and through it the child, while no scene does.
    RefPtr<Node> keep = parent;
    // Passing false exits the nodes without cleaning them up, so they can be added again. The
    // later call without an argument does clean up, which is why there are two enters but one
    // cleanup.
    parent->removeFromParent(false);
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(child->exits, 1);
    EXPECT_EQ(child->cleanups, 0);
    scene->addChild(parent);
    parent->removeFromParent();
    EXPECT_EQ(child->enters, 2);
    EXPECT_EQ(child->cleanups, 1);
}

// Adds a sibling and removes another from inside its own onEnter.
class Rearranger : public Node {
public:
    // The base call comes first so that this node is running before it changes its siblings. The
    // pointer is cleared after the removal, since the victim may be destroyed by then and a second
    // enter must not use it.
    void onEnter() override {
        Node::onEnter();
        if (!victim)
            return;
        parent()->addChild(Node::create());
        victim->removeFromParent();
        victim = nullptr;
    }
    Node* victim = nullptr;
};

TEST_F(NodeTest, ChildrenMayChangeWhileTheTreeEnters) {
    RefPtr<Scene> scene = Scene::create();
    auto* rearranger = createAutoreleased<Rearranger>();
    // The flag outlives the victim, so it can be read after the node is gone, when the victim
    // pointer can no longer be used.
    const AliveFlag victimAlive = aliveFlag();
    auto* victim = Tracking<Node>::create(victimAlive);
    scene->addChild(rearranger);
    scene->addChild(victim);
    // Set after both are in the scene and before it runs, so the removal happens while the scene
    // is entering its children.
    rearranger->victim = victim;
    director().runWithScene(scene.get());
    stepFrames(1);
    EXPECT_FALSE(*victimAlive);
    // The rearranger and the sibling it added remain. Both must be running, including the one that
    // joined halfway through.
    ASSERT_EQ(scene->children().size(), 2u);
    for (Node* child : scene->children())
        EXPECT_TRUE(child->isRunning());
}

TEST_F(NodeTest, TypeNameIsTheDynamicClassWithoutNamespace) {
    RefPtr<Node> node = Node::create();
    RefPtr<Node> scene = Scene::create();
    // Each node is held as a plain Node here, so a correct name can only come from the object's
    // actual class.
    RefPtr<Node> view = createAutoreleased<Sample_View>();
    RefPtr<Node> drawing = DrawingNode::create(1);
    EXPECT_EQ(node->typeName(), "Node");
    EXPECT_EQ(scene->typeName(), "Scene");
    EXPECT_EQ(view->typeName(), "Sample_View");
    EXPECT_EQ(drawing->typeName(), "DrawingNode");
}

TEST_F(NodeTest, LayerInputSwitchesStartTouchOnKeysOff) {
    RefPtr<Layer> layer = Layer::create();
    EXPECT_TRUE(layer->isTouchEnabled());
    EXPECT_FALSE(layer->isKeyboardEnabled());
    layer->setTouchEnabled(false);
    layer->setKeyboardEnabled(true);
    EXPECT_FALSE(layer->isTouchEnabled());
    EXPECT_TRUE(layer->isKeyboardEnabled());
}

}  // namespace
}  // namespace engine::testing
