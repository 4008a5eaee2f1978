#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/AffineTransform.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"

namespace engine {

class Action;
class DrawList;

// A member of the scene tree. A parent holds a reference to each child; a node holds the actions it runs.
// Behaviour (transforms, draw order, running, clean-up) is that of the engine contract.
class Node : public Ref {
public:
    static Node* create();
    ~Node() override;
    virtual bool init() { return true; }

    // --- tree ---
    void addChild(Node* child, int localZOrder = 0, int tag = -1);
    // With cleanup, the child's and its subtree's actions and timers stop for good.
    void removeChild(Node* child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    [[nodiscard]] Node* childByTag(int tag) const;
    // Reordering counts as adding anew among equal z-orders.
    void reorderChild(Node* child, int localZOrder);
    [[nodiscard]] Node* parent() const { return m_parent; }
    [[nodiscard]] const std::vector<Node*>& children() const { return m_children; }
    // Children sorted by local z-order, equal ones in the order they were (re)added.
    [[nodiscard]] std::vector<Node*> childrenInDrawOrder() const;

    // --- properties ---
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    [[nodiscard]] Vec2 position() const { return m_position; }
    void setAnchorPoint(Vec2 anchor);
    [[nodiscard]] Vec2 anchorPoint() const { return m_anchor; }
    virtual void setContentSize(Size size);
    [[nodiscard]] Size contentSize() const { return m_contentSize; }
    void setScale(float scale);
    void setScaleX(float scale);
    void setScaleY(float scale);
    [[nodiscard]] float scale() const { return m_scaleX; }
    [[nodiscard]] float scaleX() const { return m_scaleX; }
    [[nodiscard]] float scaleY() const { return m_scaleY; }
    void setRotation(float degrees);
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
    virtual void onEnter();
    virtual void onExit();
    // Stops this node's actions and timers and those of its subtree, for good.
    virtual void cleanup();

    // --- actions (the node holds them) ---
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    [[nodiscard]] Action* actionByTag(int tag) const;
    [[nodiscard]] size_t numberOfRunningActions() const;

    // --- timers (keyed by name per node; scheduling a key again replaces its timing) ---
    void scheduleOnce(std::function<void()> callback, float delay, const std::string& key);
    // interval 0 = every frame; repeats forever.
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    // Fires repeat + 1 times, the first after delay.
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void unschedule(const std::string& key);
    [[nodiscard]] bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Calls update(dt) every frame after the actions have stepped.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }

    // --- drawing ---
    // Walks the subtree in draw order, skipping invisible nodes, and appends what it shows.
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
    Node();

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
    void setParent(Node* parent) { m_parent = parent; }

    Node* m_parent = nullptr;  // not owned
    std::vector<Node*> m_children;  // each retained
    unsigned long m_orderOfArrival = 0;
    bool m_running = false;
};

}  // namespace engine
