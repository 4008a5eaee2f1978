#pragma once
#include <cstdint>
namespace engine {

// Stub: being written.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual uint32_t next() = 0;
};

}  // namespace engine
