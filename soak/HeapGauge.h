#pragma once

#include <cstddef>

namespace soak {

// What the process holds: the bytes it has allocated and not freed (the sanitizer's own count where it
// runs, its quarantine and shadow left out, else the C library's), and its resident memory.
class HeapGauge {
public:
    [[nodiscard]] static size_t liveBytes();
    // The resident set now and at its largest so far (Linux's VmRSS and VmHWM); 0 where unknown.
    [[nodiscard]] static size_t residentBytes();
    [[nodiscard]] static size_t peakResidentBytes();
};

}  // namespace soak
