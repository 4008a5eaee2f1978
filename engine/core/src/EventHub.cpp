#include "engine/core/EventHub.h"

#include <algorithm>

namespace engine {

EventHub::ListenerId EventHub::addListener(Listener listener) {
    m_listeners.push_back({m_nextId, std::move(listener)});
    return m_nextId++;
}

void EventHub::removeListener(ListenerId id) {
    for (Entry& entry : m_listeners)
        if (entry.id == id)
            entry.listener = nullptr;
}

void EventHub::emit(const Event& event) {
    // Index loop: a listener may add listeners, or emit again, while we walk; removed ones are swept
    // only once the outermost emit is done.
    ++m_emitDepth;
    for (size_t i = 0; i < m_listeners.size(); ++i) {
        Listener listener = m_listeners[i].listener;
        if (listener)
            listener(event);
    }
    if (--m_emitDepth == 0)
        std::erase_if(m_listeners, [](const Entry& entry) { return !entry.listener; });
}

}  // namespace engine
