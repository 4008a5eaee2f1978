#include "skeleton/EventTimeline.h"

#include <algorithm>

namespace skeleton {

void EventTimeline::firedBetween(double from, double to, std::vector<const Event*>& out) const {
    auto event = std::upper_bound(m_events.begin(), m_events.end(), from,
                                  [](double time, const Event& e) { return time < e.time; });
    for (; event != m_events.end() && event->time <= to; ++event)
        out.push_back(&*event);
}

}  // namespace skeleton
