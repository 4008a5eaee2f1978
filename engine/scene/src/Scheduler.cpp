#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/scene/Node.h"

#include "SweepDead.h"

namespace engine {

void Scheduler::schedule(Node* owner, const std::string& key, Callback callback, TimerOptions options) {
    Timer fresh{owner, key, std::move(callback), options, m_frame};
    for (Timer& timer : m_timers) {
        if (timer.live && timer.owner == owner && timer.key == key) {
            // Let go of the old callback only once the entry is whole again.
            const Callback replaced = std::move(timer.callback);
            timer = std::move(fresh);
            return;
        }
    }
    m_timers.push_back(std::move(fresh));
}

void Scheduler::unschedule(const Node* owner, const std::string& key) {
    for (Timer& timer : m_timers)
        if (timer.owner == owner && timer.key == key)
            timer.live = false;
    sweep();
}

bool Scheduler::isScheduled(const Node* owner, const std::string& key) const {
    return std::any_of(m_timers.begin(), m_timers.end(), [&](const Timer& timer) {
        return timer.live && timer.owner == owner && timer.key == key;
    });
}

void Scheduler::scheduleUpdate(Node* owner) {
    if (!isUpdateScheduled(owner))
        m_updates.push_back({owner, m_frame});
}

void Scheduler::unscheduleUpdate(const Node* owner) {
    for (Update& update : m_updates)
        if (update.owner == owner)
            update.live = false;
    sweep();
}

bool Scheduler::isUpdateScheduled(const Node* owner) const {
    return std::any_of(m_updates.begin(), m_updates.end(),
                       [&](const Update& update) { return update.live && update.owner == owner; });
}

void Scheduler::unscheduleAll(const Node* owner) {
    for (Timer& timer : m_timers)
        if (timer.owner == owner)
            timer.live = false;
    unscheduleUpdate(owner);
}

void Scheduler::clear() {
    // Dropping a callback may release the last reference to a node, whose destructor calls back in here.
    while (!m_timers.empty() || !m_updates.empty()) {
        std::vector<Timer> timers;
        std::vector<Update> updates;
        timers.swap(m_timers);
        updates.swap(m_updates);
    }
}

void Scheduler::step(float dt) {
    ++m_passDepth;
    runUpdates(dt);
    runTimers(dt);
    --m_passDepth;
    sweep();
}

bool Scheduler::isDue(const Node* owner, uint64_t armedInFrame, bool live) const {
    return live && armedInFrame < m_frame && owner->isRunning();
}

void Scheduler::runUpdates(float dt) {
    // Index loop over the entries present at the start: callbacks may add entries (and so reallocate).
    const size_t count = m_updates.size();
    for (size_t i = 0; i < count; ++i) {
        const Update& update = m_updates[i];
        if (!isDue(update.owner, update.armedInFrame, update.live))
            continue;
        const RefPtr<Node> owner(update.owner);
        owner->update(dt);
    }
}

void Scheduler::runTimers(float dt) {
    const size_t count = m_timers.size();
    for (size_t i = 0; i < count; ++i) {
        Timer& timer = m_timers[i];
        if (!isDue(timer.owner, timer.armedInFrame, timer.live) || !advance(timer, dt))
            continue;
        const float sinceFired = static_cast<float>(timer.sinceFired);
        timer.sinceFired = 0;
        // A copy: the callback may reschedule its own key, which replaces the stored one.
        const Callback callback = timer.callback;
        const RefPtr<Node> owner(timer.owner);
        callback(sinceFired);
    }
}

bool Scheduler::advance(Timer& timer, float dt) {
    timer.elapsed += dt;
    timer.sinceFired += dt;
    const double due = timer.firings == 0 ? timer.options.delay : timer.options.interval;
    if (timer.elapsed + timeTolerance < due)
        return false;
    // Carry the overshoot into the next interval, but never a backlog of more than one firing.
    timer.elapsed = std::min(timer.elapsed - due, static_cast<double>(timer.options.interval));
    ++timer.firings;
    if (timer.options.repeat != TimerOptions::forever && timer.firings > timer.options.repeat)
        timer.live = false;
    return true;
}

void Scheduler::sweep() {
    if (m_passDepth > 0)
        return;
    sweepDead(m_timers);
    sweepDead(m_updates);
}

}  // namespace engine
