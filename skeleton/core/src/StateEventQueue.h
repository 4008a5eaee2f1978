#pragma once

#include <cstddef>
#include <vector>

namespace skeleton {

class Animation;
class AnimationStateListener;
struct Event;
struct TrackEntry;

// What an animation state has to tell its listeners, kept in order until it is told.
class StateEventQueue {
public:
    void start(size_t track, const TrackEntry& entry) { add(Kind::Start, track, entry); }
    void interrupt(size_t track, const TrackEntry& entry) { add(Kind::Interrupt, track, entry); }
    void end(size_t track, const TrackEntry& entry) { add(Kind::End, track, entry); }
    // What the entry passed since it was last told of, in time order: its keyed events (unless
    // withEvents is false) and its completions. Nothing before it starts.
    void passed(size_t track, TrackEntry& entry, bool withEvents);
    // Tells the listeners everything, what they cause while told included. A call made while telling
    // leaves the telling to the one under way.
    void tell(const std::vector<AnimationStateListener*>& listeners);

private:
    enum class Kind { Start, Interrupt, End, Complete, Event };
    struct Item {
        Kind kind;
        size_t track;
        const Animation* animation;
        const Event* event;  // for Kind::Event; belongs to the animation
    };

    void add(Kind kind, size_t track, const TrackEntry& entry, const Event* event = nullptr);
    void addEvents(size_t track, const TrackEntry& entry, double from, double to, bool withEvents);
    static void tell(AnimationStateListener& listener, const Item& item);

    std::vector<Item> m_items;
    std::vector<const Event*> m_fired;  // reused
    bool m_telling = false;
};

}  // namespace skeleton
