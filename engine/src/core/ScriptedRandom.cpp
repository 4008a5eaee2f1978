#include "engine/core/ScriptedRandom.h"

namespace engine {

uint32_t ScriptedRandom::next() {
    if (m_values.empty())
        return 0;
    const uint32_t value = m_values[m_next];
    m_next = (m_next + 1) % m_values.size();
    return value;
}

}  // namespace engine
