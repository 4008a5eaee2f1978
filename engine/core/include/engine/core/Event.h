#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using EventValue = std::variant<bool, long long, double, std::string, std::vector<std::string>>;

struct EventField {
    std::string name;
    EventValue value;
};

// Something observable happened: a log line, a sound call, a scene change, a store write, a missing asset...
// The kinds and field names are those of the runner's trace ("effect" {"action", "file", "id", "loop"}, ...).
struct Event {
    std::string kind;
    std::vector<EventField> fields;

    [[nodiscard]] const EventValue* field(const std::string& name) const {
        for (const EventField& f : fields)
            if (f.name == name)
                return &f.value;
        return nullptr;
    }
};

}  // namespace engine
