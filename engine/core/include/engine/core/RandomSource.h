#pragma once

#include <cstdint>

namespace engine {

// The one seam for the game's random choices (Engine::random()): arc4random in production,
// scripted or seeded in tests and scripted runs.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual uint32_t next() = 0;
};

}  // namespace engine
