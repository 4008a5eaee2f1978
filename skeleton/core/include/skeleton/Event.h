#pragma once

#include <string>

#include "skeleton/EventData.h"

namespace skeleton {

// A key of an event timeline: when it fires and with what values. Looks at its data, which the
// skeleton data owns.
struct Event {
    const EventData* data = nullptr;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    float volume = 1;
    float balance = 0;

    [[nodiscard]] const std::string& name() const { return data->name; }
    [[nodiscard]] const std::string& audioPath() const { return data->audioPath; }
};

}  // namespace skeleton
