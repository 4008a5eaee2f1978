/*
 * Compares the number conversions built on the C library with std::from_chars and std::to_chars,
 * which serve as the reference. Reading must agree on the error, on how far the text was used and
 * on the value; writing must give the same shortest text. Chosen edge cases come first, then
 * random bit patterns for both float and double. A last test covers a buffer that is too small.
 */
#include "engine/core/CharConv.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

// The stand-ins of the C library must give what the standard library gives, where it has both.
template <typename Real>
using Bits = std::conditional_t<sizeof(Real) == 8, uint64_t, uint32_t>;

template <typename Real>
void expectSameReading(const std::string& text) {
    Real standard = -1, standIn = -1;
    const auto expected = std::from_chars(text.data(), text.data() + text.size(), standard);
    const auto actual = cstdio_charconv::fromChars(text.data(), text.data() + text.size(), standIn);
    EXPECT_EQ(actual.ec, expected.ec) << text;
    EXPECT_EQ(actual.ptr - text.data(), expected.ptr - text.data()) << text;
    // NaN is checked apart, since its bit pattern may differ between the two. Other values are
    // compared by bits, because == would take -0 and 0 as equal.
    if (std::isnan(standard))
        EXPECT_TRUE(std::isnan(standIn)) << text;
    else
        EXPECT_EQ(std::bit_cast<Bits<Real>>(standIn), std::bit_cast<Bits<Real>>(standard)) << text;
}

template <typename Real>
std::string written(std::to_chars_result (*write)(char*, char*, Real), Real value) {
    // Ample room: the shortest text of a double needs at most 24 characters, as in
    // "-2.2250738585072014e-308".
    char text[64];
    const auto result = write(text, text + sizeof text, value);
    return result.ec == std::errc() ? std::string(text, result.ptr) : "<error>";
}

template <typename Real>
std::string standardText(Real value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

TEST(CharConvTest, TheCLibraryReadsTextsAsFromCharsDoes) {
    // Many of these are places where strtod and from_chars differ: strtod accepts "+1", " 1" and
    // reads "0x10" as 16, while from_chars refuses the first two and stops after the 0 of the
    // third. "1e" must give 1 and leave the "e" unread. "3.5e38" and "1e-46" fit a double but not
    // a float.
    const std::vector<std::string> texts{
        "1.5", "-2e3", "0",     "-0",     ".5",     "5.",     "1e",     "1e+",    "1e-7",      "12345.678",
        "+1",  " 1",   "",      "-",      "abc",    "e5",     "0x10",   "-0x1p3", "inf",       "-Infinity",
        "nan", "NaN",  "1e400", "-1e400", "1e-400", "3.4e38", "3.5e38", "1e-46",  "1.0000001", "7 apples"};
    for (const std::string& text : texts) {
        expectSameReading<double>(text);
        expectSameReading<float>(text);
    }
}

TEST(CharConvTest, TheCLibraryWritesTheShortestTextAsToCharsDoes) {
    // Plain to_chars picks the shorter of fixed and scientific form, and fixed on a tie, so 100
    // stays "100" but 0.0001 becomes "1e-04". The powers of ten and the extremes probe that
    // choice.
    const std::vector<double> doubles{0.0,
                                      -0.0,
                                      1,
                                      -1,
                                      100,
                                      1e20,
                                      1e21,
                                      1e22,
                                      123456789,
                                      0.1,
                                      1.0 / 3,
                                      5e-324,
                                      std::numeric_limits<double>::max(),
                                      1e-7,
                                      0.0001,
                                      12345.678,
                                      std::numeric_limits<double>::infinity(),
                                      -std::numeric_limits<double>::infinity(),
                                      std::nan("")};
    for (const double value : doubles)
        EXPECT_EQ(written<double>(&cstdio_charconv::toChars, value), standardText(value)) << value;
    const std::vector<float> floats{0.8f, -0.25f, 3.4e38f, 1e-45f, 16777216.0f, 0.1f, 1e10f, 1.0f / 3};
    for (const float value : floats)
        EXPECT_EQ(written<float>(&cstdio_charconv::toChars, value), standardText(value)) << value;

    // Every kind of value: random bit patterns, scripted by a fixed seed.
    std::mt19937_64 random(20261225);
    for (int i = 0; i < 10000; ++i) {
        // Taking the bits as they come reaches huge, tiny, subnormal and NaN values, which drawing
        // from a numeric range would hardly do.
        const auto value = std::bit_cast<double>(random());
        const auto narrow = std::bit_cast<float>(static_cast<uint32_t>(random()));
        // Asserted so that the loop ends at the first mismatch instead of printing thousands.
        ASSERT_EQ(written<double>(&cstdio_charconv::toChars, value), standardText(value));
        ASSERT_EQ(written<float>(&cstdio_charconv::toChars, narrow), standardText(narrow));
    }
}

TEST(CharConvTest, ATooSmallBufferIsRefused) {
    char text[3];
    const auto result = cstdio_charconv::toChars(text, text + sizeof text, 12345.0);
    // "12345" needs five characters and there are three. As with std::to_chars, the failure is
    // told by the error code together with a pointer to the end of the buffer.
    EXPECT_EQ(result.ec, std::errc::value_too_large);
    EXPECT_EQ(result.ptr, text + sizeof text);
}

}  // namespace
}  // namespace engine
