#pragma once

#include <cstddef>

namespace soak {

// The bytes the program has allocated and not freed: the sanitizer's own count where it runs (its
// quarantine and shadow left out), else the C library's.
class HeapGauge {
public:
    [[nodiscard]] static size_t liveBytes();
};

}  // namespace soak
