#include "engine/core/Base64.h"

#include <array>

namespace engine {

namespace {

constexpr int kSkip = -1;
constexpr int kStop = -2;

constexpr std::array<int, 256> makeDecodeTable() {
    std::array<int, 256> table{};
    table.fill(kStop);
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (size_t i = 0; i < alphabet.size(); ++i)
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<int>(i);
    for (const char space : std::string_view(" \t\r\n\f\v"))
        table[static_cast<unsigned char>(space)] = kSkip;
    return table;
}

constexpr std::array<int, 256> kDecodeTable = makeDecodeTable();

}  // namespace

std::vector<uint8_t> Base64::decode(std::string_view text) {
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() * 3 / 4);
    uint32_t bits = 0;
    int bitCount = 0;
    for (const char c : text) {
        const int sextet = kDecodeTable[static_cast<unsigned char>(c)];
        if (sextet == kSkip)
            continue;
        if (sextet == kStop)
            break;
        bits = (bits << 6) | static_cast<uint32_t>(sextet);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<uint8_t>(bits >> bitCount));
            bits &= (1u << bitCount) - 1;
        }
    }
    return bytes;
}

}  // namespace engine
