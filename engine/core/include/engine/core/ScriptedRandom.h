#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/RandomSource.h"

namespace engine {

// Answers the given values in order and starts again after the last; 0 when given none.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<uint32_t> values) : m_values(std::move(values)) {}
    uint32_t next() override;
    // Replaces the values; the next answer is the first of them.
    void script(std::vector<uint32_t> values);

private:
    std::vector<uint32_t> m_values;
    size_t m_next = 0;
};

}  // namespace engine
