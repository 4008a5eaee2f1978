#include "ThreadPriority.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace engine {

namespace {

#if defined(__linux__)
// The highest niceness: the scheduler still gives it a core that would otherwise idle, at once.
constexpr int kLowest = 19;
#endif

}  // namespace

void ThreadPriority::yieldToOthers() {
#if defined(__linux__)
    // Linux keeps a niceness per thread, under the thread's own id.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLowest);
#endif
}

}  // namespace engine
