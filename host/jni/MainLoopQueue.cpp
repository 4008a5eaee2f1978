/*
 * Swaps the waiting tasks out under the lock and runs them unlocked, in posting order, so a task
 * may itself post without deadlock.
 */
#include "jni/MainLoopQueue.h"

void MainLoopQueue::post(std::function<void()> task) {
    std::lock_guard lock(m_mutex);
    m_tasks.push_back(std::move(task));
}

void MainLoopQueue::drain() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(m_mutex);
        tasks.swap(m_tasks);
    }
    for (const auto& task : tasks)
        task();
}
