#pragma once

#include "engine/core/RandomSource.h"

namespace engine {

// A small deterministic generator (SplitMix64): the same seed gives the same values on every machine.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(uint64_t seed) : m_state(seed) {}
    uint32_t next() override;

private:
    uint64_t m_state;
};

}  // namespace engine
