#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/input/Key.h"

namespace engine {

// Hears key releases while its node runs.
class KeyListener : public Ref {
public:
    static KeyListener* create() { return createAutoreleased<KeyListener>(); }
    bool init() { return true; }

    // Calls the owner layer's own key handler; a key reaches that handler once however it is bound.
    static KeyListener* createForOwnerLayer() {
        KeyListener* listener = create();
        listener->m_forwardsToOwnerLayer = true;
        return listener;
    }

    std::function<void(Key)> onKeyReleased;
    [[nodiscard]] bool forwardsToOwnerLayer() const { return m_forwardsToOwnerLayer; }

private:
    bool m_forwardsToOwnerLayer = false;
};

}  // namespace engine
