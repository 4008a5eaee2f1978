#pragma once

namespace engine {

// Stub: being written.
class Scheduler {
public:
    
};

}  // namespace engine
