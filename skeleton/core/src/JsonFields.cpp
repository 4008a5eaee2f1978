#include "JsonFields.h"

#include <algorithm>
#include <charconv>

namespace skeleton::json {

namespace {

float channel(const std::string& hex, size_t index) {
    const std::string_view digits = std::string_view(hex).substr(index * 2, 2);
    unsigned value = 0;
    // Unlike strtol, from_chars takes no sign, blank or "0x" before the digits.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size())
        throw MalformedSkeleton("bad colour");
    return static_cast<float>(value) / 255.0f;
}

// Far deeper than any export nests; deeper would exhaust the stack.
constexpr int kDeepestNesting = 64;

float latestTimeWithin(const Value& value, int depth) {
    if (depth > kDeepestNesting)
        throw MalformedSkeleton("nested too deeply");
    float latest = 0;
    if (value.IsArray()) {
        for (const Value& item : value.GetArray())
            latest = std::max(latest, latestTimeWithin(item, depth + 1));
    } else if (value.IsObject()) {
        for (const auto& field : value.GetObject()) {
            const bool isTime = std::string_view(field.name.GetString()) == "time" && field.value.IsNumber();
            latest = std::max(latest, isTime ? static_cast<float>(field.value.GetDouble())
                                             : latestTimeWithin(field.value, depth + 1));
        }
    }
    return latest;
}

}  // namespace

const Value* member(const Value& object, const char* name) {
    const Value& checked = requireObject(object);
    const auto found = checked.FindMember(name);
    if (found == checked.MemberEnd() || found->value.IsNull())
        return nullptr;
    return &found->value;
}

float number(const Value& object, const char* name, float fallback) {
    const Value* value = member(object, name);
    return value ? requireNumber(*value) : fallback;
}

int integer(const Value& object, const char* name, int fallback) {
    const Value* value = member(object, name);
    if (!value)
        return fallback;
    if (!value->IsInt())
        throw MalformedSkeleton(std::string(name) + " is not an integer");
    return value->GetInt();
}

bool boolean(const Value& object, const char* name, bool fallback) {
    const Value* value = member(object, name);
    if (!value)
        return fallback;
    if (!value->IsBool())
        throw MalformedSkeleton(std::string(name) + " is not a boolean");
    return value->GetBool();
}

std::string string(const Value& object, const char* name, const std::string& fallback) {
    const Value* value = member(object, name);
    if (!value)
        return fallback;
    if (!value->IsString())
        throw MalformedSkeleton(std::string(name) + " is not a string");
    return {value->GetString(), value->GetStringLength()};
}

Color color(const Value& object, const char* name, Color fallback) {
    const Value* value = member(object, name);
    if (!value)
        return fallback;
    const std::string hex = string(object, name, "");
    if (hex.size() != 8 && hex.size() != 6)
        throw MalformedSkeleton("bad colour");
    return {channel(hex, 0), channel(hex, 1), channel(hex, 2), hex.size() == 8 ? channel(hex, 3) : 1.0f};
}

const Value& requireObject(const Value& value) {
    if (!value.IsObject())
        throw MalformedSkeleton("not an object");
    return value;
}

const Value& requireArray(const Value& value) {
    if (!value.IsArray())
        throw MalformedSkeleton("not an array");
    return value;
}

float requireNumber(const Value& value) {
    if (!value.IsNumber())
        throw MalformedSkeleton("not a number");
    return static_cast<float>(value.GetDouble());
}

float latestTime(const Value& value) {
    return latestTimeWithin(value, 0);
}

}  // namespace skeleton::json
