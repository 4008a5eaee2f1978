#pragma once

#include "engine/core/RandomSource.h"

namespace engine {

// Production randomness: the C library's arc4random, never seeded.
class ArcRandom : public RandomSource {
public:
    uint32_t next() override;
};

}  // namespace engine
