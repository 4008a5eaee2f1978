#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace engine {

class Node;

// Elapsed time counts as having reached a duration or delay within this many seconds (timers and actions).
inline constexpr double timeTolerance = 1e-6;

// When a timer fires: first after delay, then every interval, repeat + 1 times in all.
struct TimerOptions {
    static constexpr unsigned forever = std::numeric_limits<unsigned>::max();
    float interval = 0;  // 0: every frame
    unsigned repeat = forever;
    float delay = 0;
};

// Every node's timers and per-frame updates, keyed by node and name. Entries made during frame N count
// from frame N + 1, so a delay of 0 fires in the next frame and a 1.0 s delay 60 frames later. Only the
// entries of running nodes advance. The scheduler does not own the nodes: ~Node removes their entries.
class Scheduler {
public:
    using Callback = std::function<void(float sinceLastFired)>;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Scheduling a key the node already has replaces its callback and timing, keeping its place.
    void schedule(Node* owner, const std::string& key, Callback callback, TimerOptions options);
    // Safe at any time, also from inside a callback; an unknown key is ignored.
    void unschedule(const Node* owner, const std::string& key);
    [[nodiscard]] bool isScheduled(const Node* owner, const std::string& key) const;
    // Calls owner->update(dt) every frame, before the timers.
    void scheduleUpdate(Node* owner);
    void unscheduleUpdate(const Node* owner);
    [[nodiscard]] bool isUpdateScheduled(const Node* owner) const;
    // Timers and per-frame update of owner.
    void unscheduleAll(const Node* owner);
    // Drops everything (engine teardown); callbacks may let go of nodes while it runs.
    void clear();
    [[nodiscard]] bool hasEntries() const { return !m_timers.empty() || !m_updates.empty(); }

    // The director calls beginFrame() at the start of every frame and step() once in it, unless paused.
    void beginFrame() { ++m_frame; }
    void step(float dt);

private:
    struct Timer {
        Node* owner;
        std::string key;
        Callback callback;
        TimerOptions options;
        uint64_t armedInFrame;
        double elapsed = 0;
        double sinceFired = 0;
        unsigned firings = 0;
        bool live = true;
    };
    struct Update {
        Node* owner;
        uint64_t armedInFrame;
        bool live = true;
    };

    [[nodiscard]] bool isDue(const Node* owner, uint64_t armedInFrame, bool live) const;
    void runUpdates(float dt);
    void runTimers(float dt);
    // Advances one timer; true when it fires now.
    static bool advance(Timer& timer, float dt);
    void sweep();

    std::vector<Timer> m_timers;
    std::vector<Update> m_updates;
    uint64_t m_frame = 0;
    int m_passDepth = 0;
};

}  // namespace engine
