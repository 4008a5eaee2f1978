#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {
class Engine;
}

// What every fuzz target shares: one engine for the whole run, made on first use, drawing in software and
// playing nothing, on an empty asset folder of its own. An assertion in its log is a finding: it aborts
// there, and libFuzzer keeps the input.
class FuzzEngine {
public:
    static engine::Engine& get();
    // The input as text, as the readers take it.
    static std::string_view text(const uint8_t* data, size_t size) {
        return {reinterpret_cast<const char*>(data), size};
    }
    // The folder the engine reads and writes; in memory where the machine has /dev/shm.
    static const std::string& folder();
};
