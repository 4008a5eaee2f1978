#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Node.h"

namespace engine {

// A full-screen part of a scene (1024 x 768, anchored at its centre, placed by its bottom-left corner)
// with its own input switches. The input dispatcher reads the switches and calls onKeyReleased.
class Layer : public Node {
public:
    Layer() { coverDesignArea(); }
    static Layer* create();

    // On when created: while off, none of the layer's touch listeners hear anything.
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    [[nodiscard]] bool isTouchEnabled() const { return m_touchEnabled; }
    // Off when created: while on, key releases reach onKeyReleased as long as the layer runs.
    void setKeyboardEnabled(bool enabled) { m_keyboardEnabled = enabled; }
    [[nodiscard]] bool isKeyboardEnabled() const { return m_keyboardEnabled; }
    // Called at most once per key event, however the layer is bound to keys.
    virtual void onKeyReleased(Key key) { (void)key; }

private:
    bool m_touchEnabled = true;
    bool m_keyboardEnabled = false;
};

}  // namespace engine
