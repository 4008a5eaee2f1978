#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// Decodes base64 text as plists and particle files carry it: whitespace and line breaks anywhere,
// padding optional. Decoding stops at the first character outside the alphabet.
class Base64 {
public:
    [[nodiscard]] static std::vector<uint8_t> decode(std::string_view text);
};

}  // namespace engine
