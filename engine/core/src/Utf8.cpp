#include "engine/core/Utf8.h"

#include <cstdint>

namespace engine {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

struct Lead {
    size_t length;
    char32_t bits;
    char32_t smallest;  // anything below is an overlong form
};

// What a sequence's first byte says; length 0 when it starts none.
Lead leadOf(uint8_t byte) {
    if (byte < 0x80)
        return {1, byte, 0};
    if ((byte & 0xE0) == 0xC0)
        return {2, byte & 0x1Fu, 0x80};
    if ((byte & 0xF0) == 0xE0)
        return {3, byte & 0x0Fu, 0x800};
    if ((byte & 0xF8) == 0xF0)
        return {4, byte & 0x07u, 0x10000};
    return {0, 0, 0};
}

}  // namespace

Utf8::Decoded Utf8::decodeAt(std::string_view text, size_t at) {
    const Lead lead = leadOf(static_cast<uint8_t>(text[at]));
    if (lead.length == 0 || at + lead.length > text.size())
        return {};
    char32_t codePoint = lead.bits;
    for (size_t i = 1; i < lead.length; ++i) {
        const auto byte = static_cast<uint8_t>(text[at + i]);
        if ((byte & 0xC0) != 0x80)
            return {};
        codePoint = (codePoint << 6) | (byte & 0x3Fu);
    }
    if (codePoint < lead.smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return {};
    return {codePoint, lead.length};
}

std::string Utf8::repaired(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const Decoded decoded = decodeAt(text, at);
        if (decoded.codePoint)
            out.append(text.substr(at, decoded.length));
        else
            out.append(kReplacement);
        at += decoded.length;
    }
    return out;
}

}  // namespace engine
