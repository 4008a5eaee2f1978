#pragma once

namespace engine {

// The calling thread's claim on a core, for work no frame waits on.
class ThreadPriority {
public:
    // From now on the calling thread gives way to every other thread of the machine: on a machine with few
    // cores, drawing a frame no longer shares them with it. Where the system has no such setting for one
    // thread, nothing changes.
    static void yieldToOthers();
};

}  // namespace engine
