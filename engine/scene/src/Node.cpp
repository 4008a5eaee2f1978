#include "engine/scene/Node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/InputDispatcher.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/Scheduler.h"

namespace engine {

namespace {

// "engine::Sprite" -> "Sprite", "Pillow_View" stays; qualifiers inside template arguments are kept.
std::string withoutNamespace(const std::string& name) {
    const size_t templateStart = name.find('<');
    const size_t lastQualifier = name.rfind("::", templateStart);
    return lastQualifier == std::string::npos ? name : name.substr(lastQualifier + 2);
}

void appendCommands(DrawList& to, const std::vector<DrawCommand>& commands, size_t from, size_t until) {
    for (size_t i = from; i < until; ++i)
        to.add(commands[i]);
}

}  // namespace

Node::Node() : m_context(SceneContext::hasCurrent() ? &SceneContext::current() : nullptr) {}

Engine& Node::engine() const {
    return context().engine();
}

SceneContext& Node::context() const {
    if (!m_context) {
        std::fprintf(stderr, "%s was made with no engine\n", typeName().c_str());
        std::abort();
    }
    return *m_context;
}

Node* Node::create() {
    return createAutoreleased<Node>();
}

Node::~Node() {
    for (Node* child : m_children) {
        child->m_parent = nullptr;
        child->release();
    }
    // An engine that has begun to go holds nothing for its nodes any more.
    if (!m_context || !m_context->isOpen())
        return;
    m_context->input().removeListenersFor(this);
    m_context->scheduler().unscheduleAll(this);
    m_context->actions().dropAllActionsFromTarget(this);
}

// --- tree ---

void Node::addChild(Node* child) {
    addChild(child, child ? child->m_localZOrder : 0);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    assert(child && !child->m_parent && child != this && "a node has one parent");
    if (!child || child->m_parent || refusesChangeWhileDrawn())
        return;
    child->retain();
    child->m_parent = this;
    if (tag != -1)
        child->m_tag = tag;
    insertChild(child, localZOrder);
    if (m_running)
        child->onEnter();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!isChild(child) || refusesChangeWhileDrawn())
        return;
    // Held until it is detached: onExit may let go of the last other reference.
    const RefPtr<Node> keep(child);
    if (child->m_running)
        child->onExit();
    if (cleanup)
        child->cleanup();
    if (isChild(child))
        detachChild(child);
}

void Node::removeFromParent(bool cleanup) {
    if (m_parent)
        m_parent->removeChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    for (const RefPtr<Node>& child : childrenSnapshot())
        removeChild(child.get(), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(childByTag(tag), cleanup);
}

Node* Node::childByTag(int tag) const {
    const auto found = std::find_if(m_children.begin(), m_children.end(),
                                    [tag](const Node* child) { return child->m_tag == tag; });
    return found == m_children.end() ? nullptr : *found;
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!isChild(child) || refusesChangeWhileDrawn())
        return;
    std::erase(m_children, child);
    insertChild(child, localZOrder);
}

bool Node::refusesChangeWhileDrawn() const {
    if (m_drawDepth == 0)
        return false;
    context().log().assertion("%s: children changed while the node is drawn", typeName().c_str());
    assert(false && "children changed while the node is drawn");
    return true;
}

void Node::insertChild(Node* child, int localZOrder) {
    child->m_localZOrder = localZOrder;
    // After every sibling of its z-order: the order of arrival among equals.
    const auto place =
        std::upper_bound(m_children.begin(), m_children.end(), localZOrder,
                         [](int z, const Node* sibling) { return z < sibling->m_localZOrder; });
    m_children.insert(place, child);
}

void Node::detachChild(Node* child) {
    std::erase(m_children, child);
    child->m_parent = nullptr;
    child->release();
}

std::vector<RefPtr<Node>> Node::childrenSnapshot() const {
    return {m_children.begin(), m_children.end()};
}

// --- properties ---

void Node::setLocalZOrder(int z) {
    if (m_parent)
        m_parent->reorderChild(this, z);
    else
        m_localZOrder = z;
}

void Node::coverDesignArea() {
    m_contentSize = Director::designSize;
    m_anchor = {0.5f, 0.5f};
    m_positionIsCorner = true;
}

// --- spaces ---

AffineTransform Node::nodeToParentTransform() const {
    const Vec2 anchorInPoints{m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height};
    const Vec2 pivot = m_positionIsCorner ? m_position + anchorInPoints : m_position;
    return AffineTransform::translation(pivot.x, pivot.y) * AffineTransform::rotation(m_rotation) *
           AffineTransform::scaling(m_scaleX, m_scaleY) *
           AffineTransform::translation(-anchorInPoints.x, -anchorInPoints.y);
}

AffineTransform Node::nodeToWorldTransform() const {
    const AffineTransform toParent = nodeToParentTransform();
    return m_parent ? m_parent->nodeToWorldTransform() * toParent : toParent;
}

AffineTransform Node::worldToNodeTransform() const {
    return nodeToWorldTransform().inverted();
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect({{0, 0}, m_contentSize});
}

// --- running ---

void Node::onEnter() {
    m_running = true;
    for (const RefPtr<Node>& child : childrenSnapshot())
        if (isChild(child.get()) && !child->m_running)
            child->onEnter();
}

void Node::onExit() {
    for (const RefPtr<Node>& child : childrenSnapshot())
        if (isChild(child.get()) && child->m_running)
            child->onExit();
    m_running = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (const RefPtr<Node>& child : childrenSnapshot())
        if (isChild(child.get()))
            child->cleanup();
}

// --- actions ---

Action* Node::runAction(Action* action) {
    if (action)
        context().actions().addAction(action, this);
    return action;
}

void Node::stopAllActions() {
    context().actions().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    context().actions().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    context().actions().removeActionByTag(tag, this);
}

Action* Node::actionByTag(int tag) const {
    return context().actions().actionByTag(tag, this);
}

size_t Node::numberOfRunningActions() const {
    return context().actions().numberOfRunningActions(this);
}

// --- timers ---

void Node::scheduleOnce(std::function<void()> callback, float delay, const std::string& key) {
    context().scheduler().schedule(this, key, [callback = std::move(callback)](float) { callback(); },
                                   {.repeat = 0, .delay = delay});
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    context().scheduler().schedule(this, key, std::move(callback), {.interval = interval, .delay = interval});
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    context().scheduler().schedule(this, key, std::move(callback),
                                   {.interval = interval, .repeat = repeat, .delay = delay});
}

void Node::unschedule(const std::string& key) {
    context().scheduler().unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
    return context().scheduler().isScheduled(this, key);
}

void Node::unscheduleAllCallbacks() {
    context().scheduler().unscheduleAll(this);
}

void Node::scheduleUpdate() {
    context().scheduler().scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
    context().scheduler().unscheduleUpdate(this);
}

// --- drawing ---

void Node::visit(DrawList& list, const AffineTransform& parentToWorld) {
    const size_t before = list.commands().size();
    GlobalLayers layers;
    visitSubtree(list, layers, parentToWorld);
    if (layers.empty())
        return;
    const std::vector<DrawCommand>& commands = list.commands();
    DrawList merged(list.area());
    appendCommands(merged, commands, 0, before);
    for (const auto& [z, layer] : layers)
        if (z < 0)
            appendCommands(merged, layer.commands(), 0, layer.commands().size());
    appendCommands(merged, commands, before, commands.size());
    for (const auto& [z, layer] : layers)
        if (z > 0)
            appendCommands(merged, layer.commands(), 0, layer.commands().size());
    list = std::move(merged);
}

void Node::visitSubtree(DrawList& list, GlobalLayers& layers, const AffineTransform& parentToWorld) {
    if (!m_visible)
        return;
    const AffineTransform world = parentToWorld * nodeToParentTransform();
    ++m_drawDepth;
    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_localZOrder < 0; ++child)
        (*child)->visitSubtree(list, layers, world);
    draw(m_globalZOrder == 0 ? list : layers.try_emplace(m_globalZOrder, list.area()).first->second, world);
    for (; child != m_children.end(); ++child)
        (*child)->visitSubtree(list, layers, world);
    --m_drawDepth;
}

// --- description ---

std::string Node::typeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return withoutNamespace(status == 0 && demangled ? demangled.get() : mangled);
}

}  // namespace engine
