#pragma once

#include <cstddef>

namespace skeleton {

class Animation;
struct Event;

// What an animation state tells as its entries play: always after the state was applied (the pose shows
// what is told), in the order it happened, and never while the state walks its tracks, so a listener may
// set, queue or clear animations. Each call names the entry's track and animation.
class AnimationStateListener {
public:
    AnimationStateListener() = default;
    AnimationStateListener(const AnimationStateListener&) = default;
    AnimationStateListener& operator=(const AnimationStateListener&) = default;
    virtual ~AnimationStateListener() = default;

    // The entry became the one its track plays: set, or queued and its turn came.
    virtual void start(size_t /*track*/, const Animation& /*animation*/) {}
    // Another entry took its place; crossfading, it is still shown until the crossfade ends.
    virtual void interrupt(size_t /*track*/, const Animation& /*animation*/) {}
    // It will never be applied again: replaced (at the end of its crossfade out) or cleared.
    virtual void end(size_t /*track*/, const Animation& /*animation*/) {}
    // It reached its animation's end: at every loop when looping, once otherwise.
    virtual void complete(size_t /*track*/, const Animation& /*animation*/) {}
    // Its animation passed a key of its event timeline.
    virtual void event(size_t /*track*/, const Animation& /*animation*/, const Event& /*event*/) {}
};

}  // namespace skeleton
