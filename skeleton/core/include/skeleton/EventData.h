#pragma once

#include <string>

namespace skeleton {

// An event of the skeleton file's "events": its name and the values its keys take unless they set their
// own. The audio path is the data's alone.
struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    std::string audioPath;
    float volume = 1;
    float balance = 0;
};

}  // namespace skeleton
