#include "engine/services/PlistValue.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/CharConv.h"

namespace engine {

namespace {

const PlistValue& emptyValue() {
    static const PlistValue empty;
    return empty;
}

bool parseWholeNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = fromChars(text.data(), end, out);
    return error == std::errc() && stop == end && !text.empty();
}

std::string lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string realText(double value) {
    char buffer[32];
    const auto [stop, error] = toChars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, stop) : std::string();
}

}  // namespace

// Only strings and dates ever fill m_text.
const std::string& PlistValue::text() const {
    return m_text;
}

PlistValue PlistValue::dict() {
    return PlistValue(Type::Dict);
}

PlistValue PlistValue::array() {
    return PlistValue(Type::Array);
}

PlistValue PlistValue::string(std::string text) {
    PlistValue value(Type::String);
    value.m_text = std::move(text);
    return value;
}

PlistValue PlistValue::integer(long long number) {
    PlistValue value(Type::Integer);
    value.m_integer = number;
    return value;
}

PlistValue PlistValue::real(double number) {
    PlistValue value(Type::Real);
    value.m_real = number;
    return value;
}

PlistValue PlistValue::boolean(bool flag) {
    PlistValue value(Type::Bool);
    value.m_bool = flag;
    return value;
}

PlistValue PlistValue::data(std::vector<uint8_t> bytes) {
    PlistValue value(Type::Data);
    value.m_bytes = std::move(bytes);
    return value;
}

PlistValue PlistValue::date(std::string text) {
    PlistValue value(Type::Date);
    value.m_text = std::move(text);
    return value;
}

void PlistValue::insert(const std::string& key, PlistValue value) {
    if (!isDict())
        return;
    const auto [entry, added] = m_index.try_emplace(key, m_items.size());
    if (!added) {
        m_items[entry->second] = std::move(value);
        return;
    }
    m_keys.push_back(key);
    m_items.push_back(std::move(value));
}

void PlistValue::append(PlistValue value) {
    if (isArray())
        m_items.push_back(std::move(value));
}

bool PlistValue::number(double& out) const {
    switch (m_type) {
        case Type::Integer:
            out = static_cast<double>(m_integer);
            return true;
        case Type::Real:
            out = m_real;
            return true;
        case Type::Bool:
            out = m_bool ? 1 : 0;
            return true;
        case Type::String:
            return parseWholeNumber(m_text, out);
        default:
            return false;
    }
}

std::string PlistValue::asString(const std::string& fallback) const {
    switch (m_type) {
        case Type::String:
        case Type::Date:
            return m_text;
        case Type::Integer:
            return std::to_string(m_integer);
        case Type::Real:
            return realText(m_real);
        case Type::Bool:
            return m_bool ? "true" : "false";
        default:
            return fallback;
    }
}

long long PlistValue::asInteger(long long fallback) const {
    if (m_type == Type::Integer)
        return m_integer;
    double value = 0;
    if (!number(value) || std::isnan(value))
        return fallback;
    constexpr auto lowest = static_cast<double>(std::numeric_limits<long long>::min());
    constexpr auto highest = static_cast<double>(std::numeric_limits<long long>::max());
    if (value <= lowest)
        return std::numeric_limits<long long>::min();
    if (value >= highest)
        return std::numeric_limits<long long>::max();
    return static_cast<long long>(value);
}

int PlistValue::asInt(int fallback) const {
    const long long value = asInteger(fallback);
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double PlistValue::asDouble(double fallback) const {
    double value = 0;
    return number(value) ? value : fallback;
}

float PlistValue::asFloat(float fallback) const {
    return static_cast<float>(asDouble(fallback));
}

bool PlistValue::asBool(bool fallback) const {
    if (m_type == Type::String) {
        const std::string text = lowercase(m_text);
        return text == "true" || text == "yes" || text == "1";
    }
    double value = 0;
    return number(value) ? value != 0 : fallback;
}

const std::vector<uint8_t>& PlistValue::asData() const {
    return m_bytes;
}

const PlistValue& PlistValue::at(const std::string& key) const {
    const auto entry = m_index.find(key);
    return entry == m_index.end() ? emptyValue() : m_items[entry->second];
}

const PlistValue& PlistValue::at(size_t index) const {
    return isArray() && index < m_items.size() ? m_items[index] : emptyValue();
}

bool PlistValue::contains(const std::string& key) const {
    return m_index.contains(key);
}

}  // namespace engine
