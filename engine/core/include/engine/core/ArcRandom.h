#pragma once

#include "engine/core/RandomSource.h"

namespace engine {

// Production randomness: the C library's arc4random (in a browser, which has none, its cryptographic
// source), never seeded.
class ArcRandom : public RandomSource {
public:
    uint32_t next() override;
};

}  // namespace engine
