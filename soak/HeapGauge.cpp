#include "HeapGauge.h"

#include <malloc.h>

#include <fstream>
#include <string>

// Defined by the AddressSanitizer runtime when it is linked in; null otherwise.
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace soak {

namespace {

// A "<field>:   123 kB" line of /proc/self/status, in bytes.
size_t statusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field + ":"))
            return std::stoul(line.substr(field.size() + 1)) * 1024;
    return 0;
}

}  // namespace

size_t HeapGauge::liveBytes() {
    if (__sanitizer_get_current_allocated_bytes)
        return __sanitizer_get_current_allocated_bytes();
    // Large blocks (pictures, textures) are mapped apart from the arenas.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

size_t HeapGauge::residentBytes() {
    return statusBytes("VmRSS");
}

size_t HeapGauge::peakResidentBytes() {
    return statusBytes("VmHWM");
}

}  // namespace soak
