#pragma once

#include <charconv>
#include <concepts>

namespace engine {

// std::from_chars and std::to_chars (the general and shortest forms), also where the C++ library lacks
// their floating-point overloads (Emscripten's): there the C library's strtod and snprintf stand in, with
// the same results in the "C" locale the engine runs in. Integers go straight to the standard ones.
std::from_chars_result fromChars(const char* first, const char* last, double& value);
std::from_chars_result fromChars(const char* first, const char* last, float& value);
template <std::integral Integer>
std::from_chars_result fromChars(const char* first, const char* last, Integer& value) {
    return std::from_chars(first, last, value);
}
std::to_chars_result toChars(char* first, char* last, double value);
std::to_chars_result toChars(char* first, char* last, float value);

// The stand-ins themselves, built everywhere so they can be checked against the standard library.
namespace cstdio_charconv {
std::from_chars_result fromChars(const char* first, const char* last, double& value);
std::from_chars_result fromChars(const char* first, const char* last, float& value);
std::to_chars_result toChars(char* first, char* last, double value);
std::to_chars_result toChars(char* first, char* last, float value);
}  // namespace cstdio_charconv

}  // namespace engine
