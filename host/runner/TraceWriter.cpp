#include "runner/TraceWriter.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

#include "engine/core/CharConv.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace runner {

namespace {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

// The shortest text that reads back as the same value; floats widened to double stay short ("0.8").
void writeNumber(JsonWriter& json, double value) {
    // JSON has no text for NaN or infinity, so they become null and the line stays readable to a
    // parser.
    if (!std::isfinite(value)) {
        json.Null();
        return;
    }
    char text[32];
    // A value that survives the trip through float is printed as a float. The float 0.8 widened to
    // double is about 0.800000012, yet it comes out as "0.8"; a true double 0.8 differs from its
    // float and takes the double branch.
    const auto narrow = static_cast<float>(value);
    const auto result = static_cast<double>(narrow) == value
                            ? engine::toChars(text, text + sizeof text, narrow)
                            : engine::toChars(text, text + sizeof text, value);
    // The length comes from the end pointer, so the text needs no closing zero. RawValue copies it
    // unchanged, where the writer's own Double would format it again.
    json.RawValue(text, static_cast<size_t>(result.ptr - text), rapidjson::kNumberType);
}

void writePair(JsonWriter& json, float x, float y) {
    json.StartArray();
    writeNumber(json, x);
    writeNumber(json, y);
    json.EndArray();
}

void writeValue(JsonWriter& json, const engine::EventValue& value) {
    struct Visitor {
        JsonWriter& json;
        void operator()(bool v) const { json.Bool(v); }
        void operator()(long long v) const { json.Int64(v); }
        void operator()(double v) const { writeNumber(json, v); }
        // Text from outside (a store file) may be no UTF-8, which JSON must be.
        void operator()(const std::string& v) const {
            const std::string text = engine::Utf8::repaired(v);
            json.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
        }
        void operator()(const std::vector<std::string>& list) const {
            json.StartArray();
            for (const std::string& v : list)
                (*this)(v);
            json.EndArray();
        }
    };
    std::visit(Visitor{json}, value);
}

// Needs an object already open in json and leaves it open. Names are not checked for duplicates: a
// field called "t" in an event would give its line a second "t" key.
void writeFields(JsonWriter& json, const std::vector<engine::EventField>& fields) {
    for (const engine::EventField& field : fields) {
        json.Key(field.name.c_str());
        writeValue(json, field.value);
    }
}

// Writes the node as one complete object and calls itself for the children, so the nesting of the
// JSON follows the tree. What describe adds comes right after the type, ahead of the properties
// common to all nodes.
void writeNode(JsonWriter& json, const engine::Node& node) {
    json.StartObject();
    json.Key("type");
    json.String(node.typeName().c_str());
    std::vector<engine::EventField> extra;
    node.describe(extra);
    writeFields(json, extra);
    json.Key("tag");
    json.Int(node.tag());
    json.Key("z");
    json.Int(node.localZOrder());
    json.Key("pos");
    writePair(json, node.position().x, node.position().y);
    json.Key("scale");
    writePair(json, node.scaleX(), node.scaleY());
    json.Key("rot");
    writeNumber(json, node.rotation());
    json.Key("opacity");
    json.Uint(node.opacity());
    json.Key("visible");
    json.Bool(node.isVisible());
    json.Key("running_actions");
    json.Uint64(node.numberOfRunningActions());
    json.Key("children");
    json.StartArray();
    for (const engine::Node* child : node.childrenInDrawOrder())
        writeNode(json, *child);
    json.EndArray();
    json.EndObject();
}

// Leaves the object open: the caller adds its own keys and must call EndObject before taking the
// text.
void startLine(JsonWriter& json, const engine::Director& director, const std::string& kind) {
    char seconds[32];
    // Printed by hand to keep three decimals: 1/60 s becomes 0.017 and half a second 0.500.
    const int length = std::snprintf(seconds, sizeof seconds, "%.3f", director.gameTime());
    json.StartObject();
    json.Key("t");
    json.RawValue(seconds, static_cast<size_t>(length), rapidjson::kNumberType);
    json.Key("frame");
    json.Uint64(director.frameCount());
    json.Key("ev");
    json.String(kind.c_str());
}

}  // namespace

std::unique_ptr<TraceWriter> TraceWriter::open(const std::string& path, engine::EventHub& events,
                                               const engine::Director& director, std::string& error) {
    // Mode "w" empties a file already at this path. It is opened before the writer exists, so a
    // failure leaves no listener on the hub.
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = "cannot write the trace file " + path;
        return nullptr;
    }
    return std::unique_ptr<TraceWriter>(new TraceWriter(file, events, director));
}

TraceWriter::TraceWriter(std::FILE* file, engine::EventHub& events, const engine::Director& director)
    : m_file(file), m_events(events), m_director(director) {
    // The listener holds this pointer, so the writer must stay at one address and take the
    // listener off before it goes.
    m_listener = m_events.addListener([this](const engine::Event& event) { writeEvent(event); });
}

TraceWriter::~TraceWriter() {
    // The listener goes first, so no event can reach a closed file. Closing also writes out what
    // is still buffered.
    m_events.removeListener(m_listener);
    std::fclose(m_file);
}

void TraceWriter::writeState(const std::vector<engine::EventField>& globals, const engine::Node* root) {
    rapidjson::StringBuffer buffer;
    JsonWriter json(buffer);
    startLine(json, m_director, "state");
    // The globals get an object of their own, so their names cannot clash with "t", "frame" or
    // "tree".
    json.Key("globals");
    json.StartObject();
    writeFields(json, globals);
    json.EndObject();
    json.Key("tree");
    if (root)
        writeNode(json, *root);
    else
        json.Null();
    json.EndObject();
    writeLine(buffer.GetString());
}

void TraceWriter::flush() {
    std::fflush(m_file);
}

void TraceWriter::writeEvent(const engine::Event& event) {
    rapidjson::StringBuffer buffer;
    JsonWriter json(buffer);
    startLine(json, m_director, event.kind);
    writeFields(json, event.fields);
    json.EndObject();
    writeLine(buffer.GetString());
}

void TraceWriter::writeLine(const std::string& line) {
    // The JSON writer escapes line breaks and zero bytes inside strings, so the text stays on one
    // line and fputs does not stop early.
    std::fputs(line.c_str(), m_file);
    std::fputc('\n', m_file);
}

}  // namespace runner
