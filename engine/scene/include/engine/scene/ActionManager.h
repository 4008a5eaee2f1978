#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Action;
class Node;

// Holds every running action (one reference each) and steps them, in the order they were started, while
// their target runs. An action started in frame N first steps in frame N + 1. Starting and stopping
// actions is safe at any time, also from inside a step. Targets are not owned: ~Node drops their actions.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts action on target (startWithTarget now) and holds it until it is done or stopped.
    void addAction(Action* action, Node* target);
    // Stops the action and lets go of it; an action not held here is ignored.
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    // For a node going away: lets go of its actions without stopping them (the node is half destroyed).
    void dropAllActionsFromTarget(const Node* target);
    [[nodiscard]] Action* actionByTag(int tag, const Node* target) const;
    // Started and neither done nor stopped.
    [[nodiscard]] size_t numberOfRunningActions(const Node* target) const;
    [[nodiscard]] size_t numberOfRunningActions() const { return m_liveCount; }
    // Drops everything (engine teardown).
    void clear();
    [[nodiscard]] bool hasEntries() const { return !m_entries.empty(); }

    // The director calls beginFrame() at the start of every frame and step() once in it, unless paused.
    void beginFrame() { ++m_frame; }
    // Steps every action of a running target; done actions are stopped and let go.
    void step(float dt);

private:
    struct Entry {
        RefPtr<Action> action;
        Node* target;
        uint64_t startedInFrame;
        bool live = true;
    };

    void finish(size_t index, bool stopAction);
    void stepEntry(size_t index, float dt);
    void sweep();

    std::vector<Entry> m_entries;
    std::unordered_map<const Node*, size_t> m_liveByTarget;
    size_t m_liveCount = 0;
    uint64_t m_frame = 0;
    int m_passDepth = 0;
};

}  // namespace engine
