#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

// A level's lock on its own touches, locked from the start: while it is set the level's buttons ignore
// taps, and a one-shot timer of the level's layer lifts it. The timer runs the level's own callback (its
// ManageMultitouch), which calls unlock(). Parts that must keep taps out for a while are handed it.
class TouchLock {
public:
    // layer, the level's, outlives the lock; release runs under key.
    TouchLock(engine::Node& layer, std::string key, std::function<void()> release);

    void lock() { m_locked = true; }
    void unlock() { m_locked = false; }
    // release once after seconds, replacing a lift still to come.
    void unlockAfter(float seconds);
    // The lock, then its lift after seconds.
    void lockFor(float seconds);
    [[nodiscard]] bool isLocked() const { return m_locked; }
    [[nodiscard]] bool isUnlockPending() const;

private:
    engine::Node& m_layer;
    std::string m_key;
    std::function<void()> m_release;
    bool m_locked = true;
};
