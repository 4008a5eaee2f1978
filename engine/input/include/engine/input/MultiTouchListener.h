#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

// All-at-once touch listener: hears every phase of the touches no one-by-one listener swallowed.
class MultiTouchListener : public Ref {
public:
    using Handler = std::function<void(const std::vector<Touch*>&)>;
    static MultiTouchListener* create() { return createAutoreleased<MultiTouchListener>(); }
    bool init() { return true; }

    Handler onTouchesBegan;
    Handler onTouchesMoved;
    Handler onTouchesEnded;
    Handler onTouchesCancelled;

    void setEnabled(bool enabled) { m_enabled = enabled; }
    [[nodiscard]] bool isEnabled() const { return m_enabled; }

private:
    bool m_enabled = true;
};

}  // namespace engine
