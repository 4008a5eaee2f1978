#pragma once

// Points one of the per-level globals (Settingcard, Card_particle, storyHInt...) at a node of the scene
// that holds this slot, for as long as the slot lives: the slot is a member of the screen whose node it
// names, so the global is cleared when that screen goes. A global that a later screen has pointed at its
// own node meanwhile (the next scene is built while this one still runs) is left to that screen.
template <typename Node>
class ScopedGlobal {
public:
    ScopedGlobal() = default;
    ~ScopedGlobal() { release(); }
    ScopedGlobal(const ScopedGlobal&) = delete;
    ScopedGlobal& operator=(const ScopedGlobal&) = delete;

    // global points at node, a node of this slot's screen, until the slot goes or points it again.
    void point(Node*& global, Node* node) {
        release();
        m_global = &global;
        m_node = node;
        global = node;
    }
    [[nodiscard]] Node* get() const { return m_node; }
    Node* operator->() const { return m_node; }

private:
    void release() {
        if (m_global && *m_global == m_node)
            *m_global = nullptr;
    }

    Node** m_global = nullptr;  // the global, which outlives every scene
    Node* m_node = nullptr;     // not owned: a child of the slot's screen
};
