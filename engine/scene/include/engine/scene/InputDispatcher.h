#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace engine {

class KeyListener;
class MultiTouchListener;
class Node;
class SceneContext;
class TouchListener;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Queues host input and delivers it to the listeners of its engine's running scene at the start of a frame.
// Listeners are held here and belong to a node: they hear only while the node runs, are asked in
// reverse draw order (the node drawn on top first), and go when the node goes.
class InputDispatcher {
public:
    explicit InputDispatcher(SceneContext& engine);
    ~InputDispatcher();

    // From the host, any time between frames; viewPoint is in window pixels, y down. A began for a touch
    // id that has not ended first cancels the old touch.
    void queueTouch(TouchPhase phase, Vec2 viewPoint, int touchId = 0);
    void queueKeyRelease(Key key);
    // Called by the director at the start of a frame with the running scene (null: nothing hears).
    void deliverPending(Node* runningScene);

    // Off: queued and new events are dropped, not delivered, and touches in progress are cancelled (their
    // claimers and the all-at-once listeners hear it as the dispatch goes off), then heard of no more.
    void setDispatchEnabled(bool enabled);
    [[nodiscard]] bool isDispatchEnabled() const { return m_enabled; }

    void addTouchListener(TouchListener* listener, Node* owner);
    void addMultiTouchListener(MultiTouchListener* listener, Node* owner);
    void addKeyListener(KeyListener* listener, Node* owner);
    // Called when a node goes away, so no listener outlives its node.
    void removeListenersFor(Node* owner);

private:
    struct PendingEvent {
        bool isKey = false;
        TouchPhase phase = TouchPhase::Began;
        Vec2 viewPoint;
        int touchId = 0;
        Key key = Key::Back;
    };
    template <typename L>
    struct Binding {
        RefPtr<L> listener;
        Node* owner;  // not owned
    };

    void deliverTouch(const PendingEvent& event, Node* scene);
    void cancelLiveTouch(int touchId, Node* scene);
    void cancelLiveTouches();
    void dispatchTouch(const PendingEvent& event, Node* scene);
    void deliverKey(Key key, Node* scene);
    Touch& trackTouch(const PendingEvent& event);
    [[nodiscard]] bool canHearTouches(Node* owner) const;
    // A one-by-one listener follows one touch at a time: while it holds a claim, other fingers pass it by.
    [[nodiscard]] bool holdsATouch(const TouchListener& listener) const;
    bool offerToOneByOne(TouchPhase phase, Touch& touch, const std::vector<RefPtr<Node>>& order);
    // Moved, ended or cancelled to one listener that claimed the touch, while it is there and hears.
    void offerToClaimer(TouchListener& claimer, TouchPhase phase, Touch& touch);
    void offerToAllAtOnce(TouchPhase phase, Touch& touch, const std::vector<RefPtr<Node>>& order);

    SceneContext& m_engine;
    bool m_enabled = true;
    std::vector<PendingEvent> m_pending;
    std::optional<int> m_deliveredTouch;  // while its listeners are asked
    std::vector<Binding<TouchListener>> m_touchListeners;
    std::vector<Binding<MultiTouchListener>> m_multiTouchListeners;
    std::vector<Binding<KeyListener>> m_keyListeners;
    std::map<int, Touch> m_touches;
    // touch id -> the listeners that claimed it, top first; held so that a claimer that went still hides it
    std::map<int, std::vector<RefPtr<TouchListener>>> m_claims;
};

}  // namespace engine
