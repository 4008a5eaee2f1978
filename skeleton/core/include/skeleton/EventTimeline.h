#pragma once

#include <vector>

#include "skeleton/Event.h"

namespace skeleton {

// The events an animation fires, in time order. Not a pose: the animation state tells its listeners.
class EventTimeline {
public:
    EventTimeline() = default;
    // events: in increasing time.
    explicit EventTimeline(std::vector<Event> events) : m_events(std::move(events)) {}

    [[nodiscard]] bool empty() const { return m_events.empty(); }
    [[nodiscard]] const std::vector<Event>& events() const { return m_events; }
    // The time of its last event.
    [[nodiscard]] float duration() const { return m_events.empty() ? 0 : m_events.back().time; }
    // Adds those after from (exclusive) and at or before to, in time order.
    void firedBetween(double from, double to, std::vector<const Event*>& out) const;

private:
    std::vector<Event> m_events;
};

}  // namespace skeleton
