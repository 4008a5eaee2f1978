#pragma once

namespace engine {

// Stub: being written.
class ActionManager {
public:
    
};

}  // namespace engine
