#include "HeapGauge.h"

#include <malloc.h>

// Defined by the AddressSanitizer runtime when it is linked in; null otherwise.
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace soak {

size_t HeapGauge::liveBytes() {
    if (__sanitizer_get_current_allocated_bytes)
        return __sanitizer_get_current_allocated_bytes();
    return mallinfo2().uordblks;
}

}  // namespace soak
