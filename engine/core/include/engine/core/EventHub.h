#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

// Fans every engine event out to its listeners (the runner's trace, tests).
// Listeners are called in the order they were added, on the thread that emitted.
class EventHub {
public:
    using Listener = std::function<void(const Event&)>;
    using ListenerId = int;

    ListenerId addListener(Listener listener);
    // Safe from inside a listener: the removed one is not called again.
    void removeListener(ListenerId id);
    void emit(const Event& event);

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    std::vector<Entry> m_listeners;
    ListenerId m_nextId = 1;
    int m_emitDepth = 0;
};

}  // namespace engine
