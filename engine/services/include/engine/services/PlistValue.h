#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

// One node of a property-list tree. A value owns its children. Getters never fail: asking a value for
// what it is not (a missing key, an index out of range, a string as a number) gives the fallback or the
// shared empty value, so lookups can be chained: root.at("levels").at(2).asInt().
class PlistValue {
public:
    enum class Type { Empty, Dict, Array, String, Integer, Real, Bool, Data, Date };

    PlistValue() = default;
    static PlistValue dict();
    static PlistValue array();
    static PlistValue string(std::string text);
    static PlistValue integer(long long value);
    static PlistValue real(double value);
    static PlistValue boolean(bool value);
    static PlistValue data(std::vector<uint8_t> bytes);
    // Dates keep their ISO 8601 text as written.
    static PlistValue date(std::string text);

    // Dict only; a key given twice keeps its first place and its last value.
    void insert(const std::string& key, PlistValue value);
    // Array only.
    void append(PlistValue value);

    [[nodiscard]] Type type() const { return m_type; }
    [[nodiscard]] bool isEmpty() const { return m_type == Type::Empty; }
    [[nodiscard]] bool isDict() const { return m_type == Type::Dict; }
    [[nodiscard]] bool isArray() const { return m_type == Type::Array; }
    [[nodiscard]] bool isString() const { return m_type == Type::String; }
    [[nodiscard]] bool isNumber() const { return m_type == Type::Integer || m_type == Type::Real; }
    [[nodiscard]] bool isBool() const { return m_type == Type::Bool; }
    [[nodiscard]] bool isData() const { return m_type == Type::Data; }
    [[nodiscard]] bool isDate() const { return m_type == Type::Date; }

    // Strings and dates as written; numbers and booleans as text.
    [[nodiscard]] std::string asString(const std::string& fallback = "") const;
    // A string's or date's own text, living as long as the value; the shared empty text for anything else.
    [[nodiscard]] const std::string& text() const;
    // Integers and reals are interchangeable (reals truncate toward zero); so is a string that holds
    // nothing but a number, and a boolean (0 or 1).
    [[nodiscard]] int asInt(int fallback = 0) const;
    [[nodiscard]] long long asInteger(long long fallback = 0) const;
    [[nodiscard]] float asFloat(float fallback = 0) const;
    [[nodiscard]] double asDouble(double fallback = 0) const;
    // Numbers are true when non-zero; strings "true", "yes" and "1" (any case) are true.
    [[nodiscard]] bool asBool(bool fallback = false) const;
    // Empty unless this is data.
    [[nodiscard]] const std::vector<uint8_t>& asData() const;

    // The shared empty value when this is not a dict or has no such key.
    [[nodiscard]] const PlistValue& at(const std::string& key) const;
    // The shared empty value when this is not an array or index is out of range.
    [[nodiscard]] const PlistValue& at(size_t index) const;
    [[nodiscard]] bool contains(const std::string& key) const;
    // Entries of a dict or an array, 0 for anything else.
    [[nodiscard]] size_t size() const { return m_items.size(); }
    // A dict's keys in the order they were inserted (file order).
    [[nodiscard]] const std::vector<std::string>& keys() const { return m_keys; }
    // A dict's values (in key order) or an array's items.
    [[nodiscard]] const std::vector<PlistValue>& items() const { return m_items; }

private:
    explicit PlistValue(Type type) : m_type(type) {}
    // The number this value stands for, if any.
    [[nodiscard]] bool number(double& out) const;

    Type m_type = Type::Empty;
    std::string m_text;  // string, date
    long long m_integer = 0;
    double m_real = 0;
    bool m_bool = false;
    std::vector<uint8_t> m_bytes;
    std::vector<std::string> m_keys;
    std::vector<PlistValue> m_items;
    std::map<std::string, size_t, std::less<>> m_index;  // key -> position in m_items
};

}  // namespace engine
