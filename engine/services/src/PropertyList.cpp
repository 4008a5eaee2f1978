#include "engine/services/PropertyList.h"

#include <optional>
#include <pugixml.hpp>

#include "engine/core/Base64.h"
#include "engine/core/CharConv.h"
#include "engine/core/EventHub.h"
#include "engine/core/Log.h"
#include "engine/services/FileLookup.h"
#include "engine/services/ServiceContext.h"

namespace engine {

namespace {

// Deeper input is surely hostile; the tree builder recurses once per level.
constexpr int kMaxDepth = 256;

void logLine(const std::string& message) {
    if (CoreContext::hasCurrent())
        CoreContext::current().log().warning("%s", message.c_str());
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// from_chars takes no leading plus sign; hand-edited files have one now and then.
template <typename Number>
bool parseNumber(std::string_view text, Number& out) {
    if (text.starts_with('+'))
        text.remove_prefix(1);
    const auto [stop, error] = fromChars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && stop == text.data() + text.size();
}

// Turns pugixml elements into values; reports what it has to skip, naming the input.
class TreeBuilder {
public:
    explicit TreeBuilder(const std::string& origin) : m_origin(origin) {}

    PlistValue value(const pugi::xml_node& element, int depth) const {
        if (depth > kMaxDepth)
            return skipped("nesting too deep");
        const std::string_view name = element.name();
        const std::string_view text = element.text().get();
        if (name == "dict")
            return dict(element, depth);
        if (name == "array")
            return array(element, depth);
        if (name == "string")
            return PlistValue::string(std::string(text));
        if (name == "integer")
            return integer(trimmed(text));
        if (name == "real")
            return real(trimmed(text));
        if (name == "true" || name == "false")
            return PlistValue::boolean(name == "true");
        if (name == "data")
            return PlistValue::data(Base64::decode(text));
        if (name == "date")
            return PlistValue::date(std::string(trimmed(text)));
        return skipped("unknown element <" + std::string(name) + ">");
    }

    PlistValue skipped(const std::string& why) const {
        logLine("plist " + m_origin + ": " + why);
        return {};
    }

private:
    PlistValue dict(const pugi::xml_node& element, int depth) const {
        PlistValue result = PlistValue::dict();
        const char* key = nullptr;
        for (const pugi::xml_node& child : element.children()) {
            if (child.type() != pugi::node_element)
                continue;
            if (std::string_view(child.name()) == "key") {
                key = child.text().get();
            } else if (key) {
                result.insert(key, value(child, depth + 1));
                key = nullptr;
            } else {
                skipped("a value without a key in a dict");
            }
        }
        return result;
    }

    PlistValue array(const pugi::xml_node& element, int depth) const {
        PlistValue result = PlistValue::array();
        for (const pugi::xml_node& child : element.children())
            if (child.type() == pugi::node_element)
                result.append(value(child, depth + 1));
        return result;
    }

    // Editors write reals into <integer> now and then; such a value keeps its whole part.
    PlistValue integer(std::string_view text) const {
        long long whole = 0;
        if (text.empty() || parseNumber(text, whole))
            return PlistValue::integer(whole);
        double number = 0;
        if (parseNumber(text, number))
            return PlistValue::integer(PlistValue::real(number).asInteger());
        skipped("bad integer '" + std::string(text) + "'");
        return PlistValue::integer(0);
    }

    PlistValue real(std::string_view text) const {
        double number = 0;
        if (!text.empty() && !parseNumber(text, number))
            skipped("bad real '" + std::string(text) + "'");
        return PlistValue::real(number);
    }

    const std::string& m_origin;
};

void reportMissing(ServiceContext& engine, const std::string& name) {
    engine.log().warning("plist %s: file not found", name.c_str());
    engine.events().emit(Event{"missing", {{"kind", std::string("plist")}, {"file", name}}});
}

}  // namespace

PlistValue PropertyList::readFile(const std::string& name) {
    ServiceContext& engine = ServiceContext::current();
    const std::optional<std::vector<uint8_t>> bytes = engine.files().readBytes(name);
    if (!bytes) {
        reportMissing(engine, name);
        return {};
    }
    return parse(*bytes, name);
}

PlistValue PropertyList::parse(const std::vector<uint8_t>& bytes, const std::string& origin) {
    return parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), origin);
}

PlistValue PropertyList::parse(std::string_view text, const std::string& origin) {
    const TreeBuilder builder(origin);
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result)
        return builder.skipped(std::string("malformed XML: ") + result.description());
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "plist")
        return builder.skipped("the root is not <plist>");
    const pugi::xml_node top =
        root.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    if (!top)
        return builder.skipped("an empty <plist>");
    return builder.value(top, 0);
}

}  // namespace engine
