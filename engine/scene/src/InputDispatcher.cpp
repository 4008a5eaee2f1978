#include "engine/scene/InputDispatcher.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "engine/core/EventHub.h"
#include "engine/input/KeyListener.h"
#include "engine/input/MultiTouchListener.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneContext.h"

namespace engine {

namespace {

// The running nodes of the scene, the one drawn on top first. Held for the whole delivery, since a
// handler may remove nodes that are still to be asked.
std::vector<RefPtr<Node>> topFirst(Node* scene) {
    std::vector<Node*> drawOrder;
    std::function<void(Node*)> walk = [&](Node* node) {
        if (!node->isRunning())
            return;
        const std::vector<Node*> children = node->childrenInDrawOrder();
        auto child = children.begin();
        for (; child != children.end() && (*child)->localZOrder() < 0; ++child)
            walk(*child);
        drawOrder.push_back(node);
        for (; child != children.end(); ++child)
            walk(*child);
    };
    if (scene)
        walk(scene);
    return {drawOrder.rbegin(), drawOrder.rend()};
}

// The listeners to ask, in priority order, as they stand now; callbacks may change the registrations.
template <typename L, typename B>
std::vector<B> inPriorityOrder(const std::vector<B>& bindings, const std::vector<RefPtr<Node>>& order,
                               const std::function<bool(Node*)>& hears) {
    std::vector<B> result;
    for (const RefPtr<Node>& node : order) {
        if (!hears(node.get()))
            continue;
        for (const B& binding : bindings)
            if (binding.owner == node.get())
                result.push_back(binding);
    }
    return result;
}

// Still registered, and its node still running: a handler before it may have changed either.
template <typename B>
bool mayHear(const std::vector<B>& bindings, const B& candidate) {
    const bool registered = std::any_of(bindings.begin(), bindings.end(), [&](const B& binding) {
        return binding.listener.get() == candidate.listener.get();
    });
    return registered && candidate.owner->isRunning();
}

const char* phaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Ended:
            return "ended";
        case TouchPhase::Cancelled:
            return "cancelled";
    }
    return "";
}

}  // namespace

InputDispatcher::InputDispatcher(SceneContext& engine) : m_engine(engine) {}

InputDispatcher::~InputDispatcher() = default;

void InputDispatcher::queueTouch(TouchPhase phase, Vec2 viewPoint, int touchId) {
    if (!m_enabled)
        return;
    m_pending.push_back({false, phase, viewPoint, touchId, Key::Back});
}

void InputDispatcher::queueKeyRelease(Key key) {
    if (!m_enabled)
        return;
    m_pending.push_back({true, TouchPhase::Began, {}, 0, key});
}

void InputDispatcher::setDispatchEnabled(bool enabled) {
    m_enabled = enabled;
    if (enabled)
        return;
    m_pending.clear();
    cancelLiveTouches();
}

// Their ends will be dropped: whoever follows them hears them cancelled now, or a menu holding an item
// would wait for an end that never comes and refuse every later touch. The touch being delivered is
// cancelled once its delivery is over (see dispatchTouch).
void InputDispatcher::cancelLiveTouches() {
    std::vector<int> live;
    for (const auto& [touchId, touch] : m_touches)
        if (touchId != m_deliveredTouch)
            live.push_back(touchId);
    Node* scene = m_engine.director().runningScene();
    for (const int touchId : live)
        if (m_touches.contains(touchId))
            cancelLiveTouch(touchId, scene);
}

void InputDispatcher::deliverPending(Node* runningScene) {
    std::vector<PendingEvent> events;
    events.swap(m_pending);
    for (const PendingEvent& event : events) {
        // A handler may switch the dispatch off (a scene change starting): the rest is dropped.
        if (!m_enabled)
            return;
        if (event.isKey)
            deliverKey(event.key, runningScene);
        else
            deliverTouch(event, runningScene);
    }
}

Touch& InputDispatcher::trackTouch(const PendingEvent& event) {
    const Vec2 location = m_engine.director().convertViewToDesign(event.viewPoint);
    Touch& touch = m_touches[event.touchId];
    if (event.phase == TouchPhase::Began) {
        touch = Touch{event.touchId, event.viewPoint, location, location, location};
    } else {
        touch.previousLocation = touch.location;
        touch.viewLocation = event.viewPoint;
        touch.location = location;
    }
    return touch;
}

void InputDispatcher::deliverTouch(const PendingEvent& event, Node* scene) {
    m_engine.events().emit({"input",
                            {{"phase", std::string(phaseName(event.phase))},
                             {"x", static_cast<double>(event.viewPoint.x)},
                             {"y", static_cast<double>(event.viewPoint.y)}}});
    const bool live = m_touches.contains(event.touchId);
    if (event.phase == TouchPhase::Began && live) {
        cancelLiveTouch(event.touchId, scene);
        // A cancel handler may have switched the dispatch off.
        if (!m_enabled)
            return;
    }
    if (event.phase != TouchPhase::Began && !live)
        return;
    dispatchTouch(event, scene);
}

// Its end was lost (a mouse-up outside the window, a host that gives every finger one id): whoever
// claimed it hears it cancelled, or a menu would keep waiting for it and refuse every later touch.
void InputDispatcher::cancelLiveTouch(int touchId, Node* scene) {
    dispatchTouch({false, TouchPhase::Cancelled, m_touches[touchId].viewLocation, touchId, Key::Back}, scene);
}

void InputDispatcher::dispatchTouch(const PendingEvent& event, Node* scene) {
    Touch touch = trackTouch(event);
    const std::vector<RefPtr<Node>> order = topFirst(scene);
    const std::optional<int> outer = std::exchange(m_deliveredTouch, event.touchId);
    const bool swallowed = offerToOneByOne(event.phase, touch, order);
    if (!swallowed)
        offerToAllAtOnce(event.phase, touch, order);
    m_deliveredTouch = outer;
    if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Cancelled) {
        m_touches.erase(event.touchId);
        m_claims.erase(event.touchId);
    } else if (!m_enabled) {
        // A handler switched the dispatch off while this touch was delivered.
        cancelLiveTouch(event.touchId, scene);
    }
}

bool InputDispatcher::canHearTouches(Node* owner) const {
    const auto* layer = dynamic_cast<const Layer*>(owner);
    return !layer || layer->isTouchEnabled();
}

bool InputDispatcher::offerToOneByOne(TouchPhase phase, Touch& touch,
                                      const std::vector<RefPtr<Node>>& order) {
    if (phase == TouchPhase::Began) {
        const auto hears = [this](Node* node) { return canHearTouches(node); };
        for (const Binding<TouchListener>& binding :
             inPriorityOrder<TouchListener>(m_touchListeners, order, hears)) {
            TouchListener* listener = binding.listener.get();
            if (!mayHear(m_touchListeners, binding) || !listener->isEnabled() || holdsATouch(*listener))
                continue;
            if (listener->onTouchBegan && listener->onTouchBegan(&touch)) {
                m_claims[touch.id].push_back(listener);
                if (listener->swallowsTouches())
                    return true;
            }
        }
        return false;
    }
    const auto claims = m_claims.find(touch.id);
    if (claims == m_claims.end())
        return false;
    // A copy: a handler may end the touch's claims or remove listeners.
    const std::vector<RefPtr<TouchListener>> claimers = claims->second;
    bool swallowed = false;
    for (const RefPtr<TouchListener>& claimer : claimers) {
        offerToClaimer(*claimer, phase, touch);
        // Even a claimer that went or cannot hear keeps the touch hidden from those below.
        swallowed = swallowed || claimer->swallowsTouches();
    }
    return swallowed;
}

bool InputDispatcher::holdsATouch(const TouchListener& listener) const {
    return std::any_of(m_claims.begin(), m_claims.end(), [&](const auto& claim) {
        return std::any_of(claim.second.begin(), claim.second.end(),
                           [&](const RefPtr<TouchListener>& claimer) { return claimer.get() == &listener; });
    });
}

void InputDispatcher::offerToClaimer(TouchListener& claimer, TouchPhase phase, Touch& touch) {
    const auto binding = std::find_if(m_touchListeners.begin(), m_touchListeners.end(),
                                      [&](const auto& b) { return b.listener.get() == &claimer; });
    if (binding == m_touchListeners.end() || !binding->owner->isRunning() || !canHearTouches(binding->owner))
        return;
    const auto& handler = phase == TouchPhase::Moved   ? claimer.onTouchMoved
                          : phase == TouchPhase::Ended ? claimer.onTouchEnded
                                                       : claimer.onTouchCancelled;
    if (handler)
        handler(&touch);
}

void InputDispatcher::offerToAllAtOnce(TouchPhase phase, Touch& touch,
                                       const std::vector<RefPtr<Node>>& order) {
    const auto hears = [this](Node* node) { return canHearTouches(node); };
    const std::vector<Touch*> touches{&touch};
    for (const Binding<MultiTouchListener>& binding :
         inPriorityOrder<MultiTouchListener>(m_multiTouchListeners, order, hears)) {
        MultiTouchListener* listener = binding.listener.get();
        if (!mayHear(m_multiTouchListeners, binding) || !listener->isEnabled())
            continue;
        const auto& handler = phase == TouchPhase::Began   ? listener->onTouchesBegan
                              : phase == TouchPhase::Moved ? listener->onTouchesMoved
                              : phase == TouchPhase::Ended ? listener->onTouchesEnded
                                                           : listener->onTouchesCancelled;
        if (handler)
            handler(touches);
    }
}

void InputDispatcher::deliverKey(Key key, Node* scene) {
    const std::vector<RefPtr<Node>> order = topFirst(scene);
    std::set<Layer*> layersCalled;
    const auto callLayerOnce = [&](Layer* layer) {
        if (layer->isRunning() && layersCalled.insert(layer).second)
            layer->onKeyReleased(key);
    };
    for (const RefPtr<Node>& node : order) {
        auto* layer = dynamic_cast<Layer*>(node.get());
        if (layer && layer->isKeyboardEnabled())
            callLayerOnce(layer);
        for (const Binding<KeyListener>& binding :
             inPriorityOrder<KeyListener>(m_keyListeners, {node}, [](Node*) { return true; })) {
            KeyListener* listener = binding.listener.get();
            if (!mayHear(m_keyListeners, binding))
                continue;
            if (listener->forwardsToOwnerLayer() && layer)
                callLayerOnce(layer);
            else if (listener->onKeyReleased)
                listener->onKeyReleased(key);
        }
    }
}

void InputDispatcher::addTouchListener(TouchListener* listener, Node* owner) {
    m_touchListeners.push_back({listener, owner});
}

void InputDispatcher::addMultiTouchListener(MultiTouchListener* listener, Node* owner) {
    m_multiTouchListeners.push_back({listener, owner});
}

void InputDispatcher::addKeyListener(KeyListener* listener, Node* owner) {
    m_keyListeners.push_back({listener, owner});
}

void InputDispatcher::removeListenersFor(Node* owner) {
    const auto ownedBy = [owner](const auto& binding) { return binding.owner == owner; };
    std::erase_if(m_touchListeners, ownedBy);
    std::erase_if(m_multiTouchListeners, ownedBy);
    std::erase_if(m_keyListeners, ownedBy);
}

}  // namespace engine
