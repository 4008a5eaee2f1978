#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Base64 text as plists, particle files and the settings store carry it. Decoding takes whitespace and
// line breaks anywhere, padding optional, and stops at the first character outside the alphabet.
class Base64 {
public:
    [[nodiscard]] static std::vector<uint8_t> decode(std::string_view text);
    // The standard alphabet with padding, on one line.
    [[nodiscard]] static std::string encode(std::string_view bytes);
};

}  // namespace engine
