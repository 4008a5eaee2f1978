#include "engine/core/CoreContext.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

// The one process-wide pointer: the last of the contexts alive, which link to the earlier ones.
CoreContext* g_latest = nullptr;

}  // namespace

CoreContext::CoreContext() : m_earlier(g_latest) {
    if (m_earlier)
        m_earlier->m_later = this;
    g_latest = this;
}

CoreContext::~CoreContext() {
    close();
}

void CoreContext::close() {
    if (!m_open)
        return;
    m_open = false;
    if (m_later)
        m_later->m_earlier = m_earlier;
    else
        g_latest = m_earlier;
    if (m_earlier)
        m_earlier->m_later = m_later;
    m_earlier = m_later = nullptr;
}

CoreContext& CoreContext::current() {
    if (!g_latest) {
        std::fprintf(stderr, "no engine is alive\n");
        std::abort();
    }
    return *g_latest;
}

bool CoreContext::hasCurrent() {
    return g_latest != nullptr;
}

}  // namespace engine
