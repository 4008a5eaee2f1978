#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(Utf8, ReadsWellFormedSequencesAndNothingElse) {
    struct Case {
        std::string bytes;
        std::optional<char32_t> codePoint;
        size_t length;
    };
    const std::vector<Case> cases = {
        {"A", U'A', 1},
        {"\xc3\xa4", U'\u00e4', 2},
        {"\xe2\x9c\xa8", U'\u2728', 3},
        {"\xf0\x9f\x98\x80", U'\U0001f600', 4},
        {"\xf4\x8f\xbf\xbf", U'\U0010ffff', 4},
        {"\x80", std::nullopt, 1},              // a continuation byte alone
        {"\xe2\x9c", std::nullopt, 1},          // cut short
        {"\xe2\x41\xa8", std::nullopt, 1},      // broken by another character
        {"\xc0\xaf", std::nullopt, 1},          // overlong "/"
        {"\xe0\x80\xaf", std::nullopt, 1},      // overlong again
        {"\xed\xa0\x80", std::nullopt, 1},      // a surrogate
        {"\xf4\x90\x80\x80", std::nullopt, 1},  // past U+10FFFF
        {"\xff", std::nullopt, 1},
    };
    for (const Case& c : cases) {
        const Utf8::Decoded decoded = Utf8::decodeAt(c.bytes, 0);
        EXPECT_EQ(decoded.codePoint, c.codePoint) << testing::PrintToString(c.bytes);
        EXPECT_EQ(decoded.length, c.length) << testing::PrintToString(c.bytes);
    }
}

TEST(Utf8, RepairingReplacesEachStrayByteAndKeepsTheRest) {
    EXPECT_EQ(Utf8::repaired("Mia \xe2\x9c\xa8"), "Mia \xe2\x9c\xa8");
    EXPECT_EQ(Utf8::repaired("a\xe2\x9c"
                             "b\xff"),
              "a\xef\xbf\xbd\xef\xbf\xbd"
              "b\xef\xbf\xbd");
    EXPECT_EQ(Utf8::repaired(std::string("\0x", 2)), std::string("\0x", 2));
}

}  // namespace
}  // namespace engine
