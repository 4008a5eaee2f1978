#include "StateEventQueue.h"

#include <algorithm>
#include <cmath>

#include "skeleton/Animation.h"
#include "skeleton/AnimationStateListener.h"
#include "skeleton/TrackEntry.h"

namespace skeleton {

void StateEventQueue::add(Kind kind, size_t track, const TrackEntry& entry, const Event* event) {
    m_items.push_back({kind, track, entry.animation, event});
}

void StateEventQueue::addEvents(size_t track, const TrackEntry& entry, double from, double to,
                                bool withEvents) {
    if (!withEvents)
        return;
    m_fired.clear();
    entry.animation->events().firedBetween(from, to, m_fired);
    for (const Event* event : m_fired)
        add(Kind::Event, track, entry, event);
}

// Times are those of the frame clock, which counts a time within its tolerance as reached; -1 before
// the start, so that keys at 0 fire on the first frame. Of loops passed in one frame, only the end of the
// first and the start of the last are told, with one completion.
void StateEventQueue::passed(size_t track, TrackEntry& entry, bool withEvents) {
    if (entry.delay > 0)
        return;
    const double last = entry.toldUpTo < 0 ? -1 : entry.toldUpTo + TrackEntry::kTolerance;
    const double now = entry.trackTime + TrackEntry::kTolerance;
    entry.toldUpTo = entry.trackTime;
    const double duration = entry.animation->duration();
    if (!entry.loop || duration <= 0) {
        if (last >= duration)
            return;
        addEvents(track, entry, last, std::min(now, duration), withEvents);
        if (now >= duration)
            add(Kind::Complete, track, entry);
        return;
    }
    const double firstLoop = last < 0 ? 0 : std::floor(last / duration);
    const double nowLoop = std::floor(now / duration);
    double from = last < 0 ? -1 : last - firstLoop * duration;
    if (nowLoop > firstLoop) {
        addEvents(track, entry, from, duration, withEvents);
        add(Kind::Complete, track, entry);
        from = -1;
    }
    addEvents(track, entry, from, now - nowLoop * duration, withEvents);
}

void StateEventQueue::tell(const std::vector<AnimationStateListener*>& listeners) {
    if (m_telling)
        return;
    m_telling = true;
    // By index: what a listener causes is added behind, and the listeners may change as they are told.
    for (size_t item = 0; item < m_items.size(); ++item)
        for (size_t listener = 0; listener < listeners.size(); ++listener)
            tell(*listeners[listener], Item(m_items[item]));
    m_items.clear();
    m_telling = false;
}

void StateEventQueue::tell(AnimationStateListener& listener, const Item& item) {
    switch (item.kind) {
        case Kind::Start:
            listener.start(item.track, *item.animation);
            break;
        case Kind::Interrupt:
            listener.interrupt(item.track, *item.animation);
            break;
        case Kind::End:
            listener.end(item.track, *item.animation);
            break;
        case Kind::Complete:
            listener.complete(item.track, *item.animation);
            break;
        case Kind::Event:
            listener.event(item.track, *item.animation, *item.event);
            break;
    }
}

}  // namespace skeleton
