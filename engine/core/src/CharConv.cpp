#include "engine/core/CharConv.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace engine {

namespace cstdio_charconv {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// strtod reads more than from_chars does: blanks and a plus sign before the number, and hexadecimal.
// Those are refused, or read only as far as from_chars reads them ("0x1p3" is 0, up to the "x").
template <typename Real>
std::from_chars_result readReal(const char* first, const char* last, Real& value) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (digits == last ||
        !(isDigit(*digits) || *digits == '.' || std::isalpha(static_cast<unsigned char>(*digits))))
        return {first, std::errc::invalid_argument};
    if (last - digits >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        last = digits + 1;
    const std::string text(first, last);
    char* end = nullptr;
    errno = 0;
    const Real read =
        std::is_same_v<Real, float> ? std::strtof(text.c_str(), &end) : std::strtod(text.c_str(), &end);
    const auto length = end - text.c_str();
    if (length == 0)
        return {first, std::errc::invalid_argument};
    // Only a result that is no longer the number is out of range; strtod also says so of tiny ones.
    if (errno == ERANGE && (read == 0 || std::isinf(read)))
        return {first + length, std::errc::result_out_of_range};
    value = read;
    return {first + length, std::errc()};
}

// The shortest digits that read back as value, as "d.ddd" scientific: the number of significant digits
// grows until the text round-trips.
template <typename Real>
int shortestScientific(Real value, char (&text)[40]) {
    for (int digits = 1;; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
        Real back = 0;
        if (readReal(text, text + std::strlen(text), back).ec == std::errc() && back == value)
            return digits;
    }
}

// The shorter of the fixed and the scientific form of the same digits; fixed when both are as long.
template <typename Real>
std::string shortestText(Real value) {
    if (std::isnan(value))
        return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    char scientific[40];
    const int count = shortestScientific(std::fabs(value), scientific);
    std::string digits(1, scientific[0]);
    if (count > 1)
        digits.append(scientific + 2, static_cast<size_t>(count - 1));
    const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);

    std::string fixed;
    if (exponent < 0) {
        fixed = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else if (exponent + 1 >= count) {
        // A whole number is written out exactly, not as its digits padded with zeros.
        char whole[320];
        std::snprintf(whole, sizeof whole, "%.0f", std::fabs(static_cast<double>(value)));
        fixed = whole;
    } else {
        fixed = digits.substr(0, static_cast<size_t>(exponent + 1)) + "." +
                digits.substr(static_cast<size_t>(exponent + 1));
    }
    // Room for any int, though a double's exponent has three digits at most.
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    // Appended piece by piece: GCC 12's optimiser takes a literal plus a string here for an overlapping
    // copy and refuses the Release build.
    std::string science = digits.substr(0, 1);
    if (count > 1)
        science.append(".").append(digits, 1, std::string::npos);
    science.append(exponentText);
    const std::string sign = std::signbit(value) ? "-" : "";
    return sign + (science.size() < fixed.size() ? science : fixed);
}

}  // namespace

template <std::floating_point Real>
std::from_chars_result fromChars(const char* first, const char* last, Real& value) {
    return readReal(first, last, value);
}

template <std::floating_point Real>
std::to_chars_result toChars(char* first, char* last, Real value) {
    const std::string text = shortestText(value);
    if (static_cast<size_t>(last - first) < text.size())
        return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

template std::from_chars_result fromChars(const char*, const char*, double&);
template std::from_chars_result fromChars(const char*, const char*, float&);
template std::to_chars_result toChars(char*, char*, double);
template std::to_chars_result toChars(char*, char*, float);

}  // namespace cstdio_charconv

// The standard library says with __cpp_lib_to_chars that it has the floating-point overloads.
template <std::floating_point Real>
std::from_chars_result fromChars(const char* first, const char* last, Real& value) {
#ifdef __cpp_lib_to_chars
    return std::from_chars(first, last, value);
#else
    return cstdio_charconv::fromChars(first, last, value);
#endif
}

template <std::floating_point Real>
std::to_chars_result toChars(char* first, char* last, Real value) {
#ifdef __cpp_lib_to_chars
    return std::to_chars(first, last, value);
#else
    return cstdio_charconv::toChars(first, last, value);
#endif
}

template std::from_chars_result fromChars(const char*, const char*, double&);
template std::from_chars_result fromChars(const char*, const char*, float&);
template std::to_chars_result toChars(char*, char*, double);
template std::to_chars_result toChars(char*, char*, float);

}  // namespace engine
