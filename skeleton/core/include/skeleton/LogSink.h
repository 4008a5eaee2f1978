#pragma once

#include <string>

namespace skeleton {

// Where the runtime reports a problem a person running the program should hear of (a file that did not read, a region or an
// animation that is not there): each engine's adapter hands the lines to that engine's log.
class LogSink {
public:
    virtual ~LogSink() = default;

    virtual void line(const std::string& text) = 0;
};

}  // namespace skeleton
