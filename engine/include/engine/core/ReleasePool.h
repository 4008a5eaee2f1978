#pragma once

namespace engine {

// Stub: being written.
class ReleasePool {
public:
    
};

}  // namespace engine
