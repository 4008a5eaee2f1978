#include "engine/core/ScriptedRandom.h"

#include <utility>

namespace engine {

uint32_t ScriptedRandom::next() {
    if (m_values.empty())
        return 0;
    const uint32_t value = m_values[m_next];
    m_next = (m_next + 1) % m_values.size();
    return value;
}

void ScriptedRandom::script(std::vector<uint32_t> values) {
    m_values = std::move(values);
    m_next = 0;
}

}  // namespace engine
