#pragma once

#include <charconv>
#include <concepts>

namespace engine {

// std::from_chars and std::to_chars (the general and shortest forms), also where the C++ library lacks
// their floating-point overloads (Emscripten's): there the C library's strtod and snprintf stand in, with
// the same results in the "C" locale the engine runs in. Integers go straight to the standard ones.
template <std::floating_point Real>
std::from_chars_result fromChars(const char* first, const char* last, Real& value);
template <std::integral Integer>
std::from_chars_result fromChars(const char* first, const char* last, Integer& value) {
    return std::from_chars(first, last, value);
}
template <std::floating_point Real>
std::to_chars_result toChars(char* first, char* last, Real value);

// The stand-ins themselves, built everywhere so they can be checked against the standard library.
// Both are there for float and double.
namespace cstdio_charconv {
template <std::floating_point Real>
std::from_chars_result fromChars(const char* first, const char* last, Real& value);
template <std::floating_point Real>
std::to_chars_result toChars(char* first, char* last, Real value);
}  // namespace cstdio_charconv

}  // namespace engine
