#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/EventHub.h"

namespace engine {

namespace {

std::string formatted(const char* format, va_list arguments) __attribute__((format(printf, 1, 0)));

std::string formatted(const char* format, va_list arguments) {
    va_list measuring;
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (length <= 0)
        return {};
    std::string text(static_cast<size_t>(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

// One entry is one line: callers used to printf habits end their formats with a newline.
std::string asOneLine(std::string text) {
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

}  // namespace

Log::Log(EventHub& events, bool printsDebug) : m_events(events), m_printsDebug(printsDebug) {}

void Log::debug(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write("log", "[debug]", m_printsDebug, format, arguments);
    va_end(arguments);
}

void Log::warning(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write("log", "[warning]", true, format, arguments);
    va_end(arguments);
}

void Log::assertion(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write("assert", "[assert]", true, format, arguments);
    va_end(arguments);
}

void Log::write(const char* kind, const char* prefix, bool print, const char* format, va_list arguments) {
    const std::string text = asOneLine(formatted(format, arguments));
    if (print)
        std::fprintf(stderr, "%s %s\n", prefix, text.c_str());
    m_events.emit({kind, {{"text", text}}});
}

}  // namespace engine
