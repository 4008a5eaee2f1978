#pragma once

#include <rapidjson/document.h>

#include <stdexcept>
#include <string>

#include "skeleton/Color.h"

namespace skeleton {

// A skeleton file that cannot be read as one.
class MalformedSkeleton : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Typed reads of optional object members: a missing member (or null) gives the fallback, a member of the
// wrong type throws MalformedSkeleton.
namespace json {

using Value = rapidjson::Value;

[[nodiscard]] const Value* member(const Value& object, const char* name);
[[nodiscard]] float number(const Value& object, const char* name, float fallback);
[[nodiscard]] int integer(const Value& object, const char* name, int fallback);
[[nodiscard]] bool boolean(const Value& object, const char* name, bool fallback);
[[nodiscard]] std::string string(const Value& object, const char* name, const std::string& fallback);
// "RRGGBBAA", or "RRGGBB" with alpha 1.
[[nodiscard]] Color color(const Value& object, const char* name, Color fallback);
[[nodiscard]] const Value& requireObject(const Value& value);
[[nodiscard]] const Value& requireArray(const Value& value);
[[nodiscard]] float requireNumber(const Value& value);
// The latest "time" anywhere below value (0 when none); timelines this reader skips still count
// towards an animation's length. Nesting deeper than any export throws MalformedSkeleton.
[[nodiscard]] float latestTime(const Value& value);

}  // namespace json
}  // namespace skeleton
