#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Text as the game keeps it, UTF-8, read code point by code point. Text from outside (a store file, a host)
// may break the encoding anywhere.
class Utf8 {
public:
    struct Decoded {
        // Nothing for a byte that starts no well-formed sequence: a stray continuation byte, a sequence cut
        // short, an overlong form, a surrogate, a code point past U+10FFFF.
        std::optional<char32_t> codePoint;
        size_t length = 1;  // bytes taken; 1 when there is no code point
    };

    // The code point that starts at text[at] (at < text.size()).
    [[nodiscard]] static Decoded decodeAt(std::string_view text, size_t at);
    // text with each byte that starts no well-formed sequence replaced by U+FFFD.
    [[nodiscard]] static std::string repaired(std::string_view text);
};

}  // namespace engine
