#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"

namespace runner {

enum class ScriptVerb { Wait, Tap, Down, Move, Up, Drag, KeyBack, Background, Foreground, Shot, Dump };

// One line of a script. Points are window pixels of the 1024x768 window, origin top-left, y down.
struct ScriptCommand {
    ScriptVerb verb = ScriptVerb::Wait;
    engine::Vec2 point;    // tap, down, move, up; where a drag starts
    engine::Vec2 dragEnd;  // drag
    float seconds = 0;     // wait, drag
    std::string name;      // shot: the picture's name without ".png"
    int line = 0;
};

struct Script {
    std::vector<ScriptCommand> commands;
    // Empty when every line is good; else "line N: what is wrong" for the first bad line.
    std::string error;

    // The whole text is read first: one bad line and the script has no commands.
    static Script parse(std::string_view text);
    // A line for each command: its form and what it does.
    static std::string commandsHelp();
    [[nodiscard]] bool ok() const { return error.empty(); }
};

}  // namespace runner
