#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/AffineTransform.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"

namespace engine {

class Action;
class Engine;
class SceneContext;

// A member of the scene tree. A parent holds a reference to each child; a node holds the actions it runs
// (through its engine's ActionManager) and its timers (through its engine's Scheduler).
// Behaviour (transforms, draw order, running, clean-up) is that of the engine contract.
// The tree may not change while it is drawn (checked in debug builds); entering, exiting and clean-up walk
// a copy of the child list, so callbacks there may add and remove children.
class Node : public Ref {
public:
    // Public so that createAutoreleased<T>() can make every kind of node. Of the current engine, if any.
    Node();
    static Node* create();
    ~Node() override;
    virtual bool init() { return true; }
    // The engine that was current when the node was made; the game reaches its services through it rather
    // than through a process-wide lookup. A node made with no engine has none, and asking for it is an error.
    [[nodiscard]] Engine& engine() const;

    // --- tree ---
    // Keeps the child's own local z-order.
    void addChild(Node* child);
    // tag -1 keeps the child's own tag. The child must have no parent.
    void addChild(Node* child, int localZOrder, int tag = -1);
    // With cleanup, the child's and its subtree's actions and timers stop for good. Ignores non-children.
    void removeChild(Node* child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    [[nodiscard]] Node* childByTag(int tag) const;
    // Reordering counts as adding anew among equal z-orders.
    void reorderChild(Node* child, int localZOrder);
    [[nodiscard]] Node* parent() const { return m_parent; }
    // Kept in draw order: by local z-order, equal ones in the order they were (re)added.
    [[nodiscard]] const std::vector<Node*>& children() const { return m_children; }
    [[nodiscard]] std::vector<Node*> childrenInDrawOrder() const { return m_children; }

    // --- properties ---
    void setPosition(Vec2 position) { m_position = position; }
    void setPosition(float x, float y) { setPosition({x, y}); }
    [[nodiscard]] Vec2 position() const { return m_position; }
    void setAnchorPoint(Vec2 anchor) { m_anchor = anchor; }
    [[nodiscard]] Vec2 anchorPoint() const { return m_anchor; }
    virtual void setContentSize(Size size) { m_contentSize = size; }
    [[nodiscard]] Size contentSize() const { return m_contentSize; }
    void setScale(float scale) { m_scaleX = m_scaleY = scale; }
    void setScaleX(float scale) { m_scaleX = scale; }
    void setScaleY(float scale) { m_scaleY = scale; }
    [[nodiscard]] float scale() const { return m_scaleX; }
    [[nodiscard]] float scaleX() const { return m_scaleX; }
    [[nodiscard]] float scaleY() const { return m_scaleY; }
    void setRotation(float degrees) { m_rotation = degrees; }
    [[nodiscard]] float rotation() const { return m_rotation; }
    void setVisible(bool visible) { m_visible = visible; }
    [[nodiscard]] bool isVisible() const { return m_visible; }
    virtual void setOpacity(uint8_t opacity) { m_opacity = opacity; }
    [[nodiscard]] uint8_t opacity() const { return m_opacity; }
    virtual void setColor(Color3 color) { m_color = color; }
    [[nodiscard]] Color3 color() const { return m_color; }
    void setTag(int tag) { m_tag = tag; }
    [[nodiscard]] int tag() const { return m_tag; }
    void setLocalZOrder(int z);
    [[nodiscard]] int localZOrder() const { return m_localZOrder; }
    void setGlobalZOrder(float z) { m_globalZOrder = z; }
    [[nodiscard]] float globalZOrder() const { return m_globalZOrder; }

    // --- spaces ---
    [[nodiscard]] virtual AffineTransform nodeToParentTransform() const;
    [[nodiscard]] AffineTransform nodeToWorldTransform() const;
    [[nodiscard]] AffineTransform worldToNodeTransform() const;
    [[nodiscard]] Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    [[nodiscard]] Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // The content rectangle after nodeToParentTransform, in the parent's space.
    [[nodiscard]] Rect boundingBox() const;

    // --- running ---
    [[nodiscard]] bool isRunning() const { return m_running; }
    // Called when the node (and so its subtree) joins or leaves the running scene. Overrides call the base.
    // onEnter marks this node running before its children enter; onExit lets the children exit first.
    virtual void onEnter();
    virtual void onExit();
    // Stops this node's actions, timers and per-frame update and those of its subtree, for good.
    virtual void cleanup();

    // --- actions (the node holds them) ---
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    [[nodiscard]] Action* actionByTag(int tag) const;
    [[nodiscard]] size_t numberOfRunningActions() const;

    // --- timers (keyed by name per node; scheduling a key again replaces its timing) ---
    // Timers made in frame N count from frame N + 1: a delay of 0 fires in the next frame.
    void scheduleOnce(std::function<void()> callback, float delay, const std::string& key);
    // Repeats forever, the first time one interval from now; interval 0 = every frame.
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    // Fires repeat + 1 times, the first after delay.
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void unschedule(const std::string& key);
    [[nodiscard]] bool isScheduled(const std::string& key) const;
    // The timers and the per-frame update.
    void unscheduleAllCallbacks();
    // Calls update(dt) every frame after the actions have stepped.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }

    // --- drawing ---
    // Walks the subtree in draw order, skipping invisible nodes, and appends what it shows. Nodes with a
    // non-zero global z-order go after (positive) or before (negative) all nodes of lower global z-order.
    void visit(DrawList& list, const AffineTransform& parentToWorld);
    // Appends this node's own drawing; world maps its local space to design space.
    virtual void draw(DrawList& list, const AffineTransform& world) {
        (void)list;
        (void)world;
    }

    // --- description (trace "state") ---
    // The dynamic class name without namespace: "Sprite", "Pillow_View".
    [[nodiscard]] std::string typeName() const;
    // Extra fields of this kind of node ("image", "text", "percentage", "enabled", "animations").
    virtual void describe(std::vector<EventField>& fields) const { (void)fields; }

protected:
    // The parts of the node's engine. Like engine(), an error for a node made with no engine.
    [[nodiscard]] SceneContext& context() const;
    // Scenes and layers: the whole design area, anchored at its centre and placed by its bottom-left corner.
    void coverDesignArea();

    Vec2 m_position;
    Vec2 m_anchor;
    Size m_contentSize;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotation = 0;
    bool m_visible = true;
    uint8_t m_opacity = 255;
    Color3 m_color;
    int m_tag = -1;
    int m_localZOrder = 0;
    float m_globalZOrder = 0;
    // Scenes and layers place their bottom-left corner at their position and turn about their anchor.
    bool m_positionIsCorner = false;

private:
    using GlobalLayers = std::map<float, DrawList>;
    // Drawing only reads the tree: a change then is reported and ignored.
    [[nodiscard]] bool refusesChangeWhileDrawn() const;
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child);
    [[nodiscard]] std::vector<RefPtr<Node>> childrenSnapshot() const;
    void visitSubtree(DrawList& list, GlobalLayers& layers, const AffineTransform& parentToWorld);
    [[nodiscard]] bool isChild(const Node* node) const { return node && node->m_parent == this; }

    Node* m_parent = nullptr;       // not owned
    SceneContext* m_context;        // not owned; its engine outlives every node it made
    std::vector<Node*> m_children;  // each retained; in draw order
    bool m_running = false;
    int m_drawDepth = 0;  // > 0 while the children are walked for drawing
};

}  // namespace engine
