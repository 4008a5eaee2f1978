#include "engine/scene/ActionManager.h"

#include <cassert>

#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

#include "SweepDead.h"

namespace engine {

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

void ActionManager::addAction(Action* action, Node* target) {
    assert(action && target);
    m_entries.push_back({RefPtr<Action>(action), target, m_frame});
    ++m_liveByTarget[target];
    ++m_liveCount;
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    ++m_passDepth;
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].live && m_entries[i].action.get() == action)
            finish(i, true);
    --m_passDepth;
    sweep();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    if (Action* action = actionByTag(tag, target))
        removeAction(action);
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    if (numberOfRunningActions(target) == 0)
        return;
    ++m_passDepth;
    // Index loop: stopping an action may start or stop others.
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].live && m_entries[i].target == target)
            finish(i, true);
    --m_passDepth;
    sweep();
}

void ActionManager::dropAllActionsFromTarget(const Node* target) {
    if (numberOfRunningActions(target) == 0)
        return;
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].live && m_entries[i].target == target)
            finish(i, false);
    sweep();
}

Action* ActionManager::actionByTag(int tag, const Node* target) const {
    for (const Entry& entry : m_entries)
        if (entry.live && entry.target == target && entry.action->tag() == tag)
            return entry.action.get();
    return nullptr;
}

size_t ActionManager::numberOfRunningActions(const Node* target) const {
    const auto found = m_liveByTarget.find(target);
    return found == m_liveByTarget.end() ? 0 : found->second;
}

void ActionManager::clear() {
    // Letting go of an action may delete a node, whose destructor calls back in here.
    while (!m_entries.empty()) {
        std::vector<Entry> entries;
        entries.swap(m_entries);
        m_liveByTarget.clear();
        m_liveCount = 0;
    }
}

void ActionManager::step(float dt) {
    ++m_passDepth;
    // Only the entries present at the start: actions started during the pass wait for the next frame.
    const size_t count = m_entries.size();
    for (size_t i = 0; i < count; ++i) {
        const Entry& entry = m_entries[i];
        if (entry.live && entry.startedInFrame < m_frame && entry.target->isRunning())
            stepEntry(i, dt);
    }
    --m_passDepth;
    sweep();
}

void ActionManager::stepEntry(size_t index, float dt) {
    // Both kept alive through the step: the action may remove its own target from the tree.
    const RefPtr<Action> action = m_entries[index].action;
    const RefPtr<Node> target(m_entries[index].target);
    action->step(dt);
    if (m_entries[index].live && action->isDone())
        finish(index, true);
}

void ActionManager::finish(size_t index, bool stopAction) {
    Entry& entry = m_entries[index];
    entry.live = false;
    --m_liveCount;
    if (--m_liveByTarget[entry.target] == 0)
        m_liveByTarget.erase(entry.target);
    if (stopAction) {
        const RefPtr<Action> action = entry.action;
        action->stop();
    }
}

void ActionManager::sweep() {
    if (m_passDepth == 0)
        sweepDead(m_entries);
}

}  // namespace engine
