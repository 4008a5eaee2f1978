#pragma once

#include <functional>
#include <mutex>
#include <vector>

// Work handed over from the host's threads, run on the main loop at the start of its next frame.
class MainLoopQueue {
public:
    // Any thread.
    void post(std::function<void()> task);
    // Main thread only; tasks posted while draining wait for the next drain.
    void drain();

private:
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_tasks;
};
