#pragma once

#include <string>

#include "engine/core/Vec2.h"
#include "engine/scene/InputDispatcher.h"

namespace runner {

// What a script acts on: the running game, or a recorder of what a person does.
class ScriptTarget {
public:
    virtual ~ScriptTarget() = default;
    // One frame of 1/60 s.
    virtual void stepFrame() = 0;
    // windowPoint: pixels of the 1024x768 window, origin top-left, y down. Delivered in the next frame.
    // touchId: one per finger in contact; 0 for the mouse, a script's finger and a lone finger.
    virtual void touch(engine::TouchPhase phase, engine::Vec2 windowPoint, int touchId) = 0;
    virtual void backKey() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    // Renders the current frame into NAME.png in the shots folder.
    virtual void shot(const std::string& name) = 0;
    virtual void dump() = 0;
};

}  // namespace runner
