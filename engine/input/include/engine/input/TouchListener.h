#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

// One-by-one touch listener: a touch is claimed by returning true from onTouchBegan; its moves and end
// then go only to the claimer. A swallowing claimer hides the touch from every listener below it. A
// listener follows one touch at a time: while its claimed touch lasts, other fingers are not offered to it.
class TouchListener : public Ref {
public:
    static TouchListener* create() { return createAutoreleased<TouchListener>(); }
    bool init() { return true; }

    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { m_swallow = swallow; }
    [[nodiscard]] bool swallowsTouches() const { return m_swallow; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    [[nodiscard]] bool isEnabled() const { return m_enabled; }

private:
    bool m_swallow = false;
    bool m_enabled = true;
};

}  // namespace engine
