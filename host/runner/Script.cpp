#include "runner/Script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <optional>
#include <sstream>

#include "engine/core/CharConv.h"
#include "runner/WindowSize.h"

namespace runner {

namespace {

// Longer waits are mistakes, and their frame counts would no longer fit the player's int.
constexpr int kLongestSeconds = 1000000;

// What may follow a verb. A new kind needs a count in argumentCount and its reading in
// readArguments.
enum class Arguments { None, Seconds, Point, Drag, Name, BackKey };

struct VerbShape {
    std::string_view word;
    ScriptVerb verb;
    Arguments arguments;
    std::string_view usage;
    std::string_view meaning;  // for --help
};

constexpr std::array kVerbs{
    VerbShape{"wait", ScriptVerb::Wait, Arguments::Seconds, "wait S", "let S seconds of game time pass"},
    VerbShape{"tap", ScriptVerb::Tap, Arguments::Point, "tap X Y",
              "put a finger down and lift it a frame later"},
    VerbShape{"down", ScriptVerb::Down, Arguments::Point, "down X Y", "put a finger down"},
    VerbShape{"move", ScriptVerb::Move, Arguments::Point, "move X Y", "move the finger that is down"},
    VerbShape{"up", ScriptVerb::Up, Arguments::Point, "up X Y", "lift the finger"},
    VerbShape{"drag", ScriptVerb::Drag, Arguments::Drag, "drag X1 Y1 X2 Y2 S",
              "put a finger down, move it in a straight line over S seconds, lift it"},
    VerbShape{"key", ScriptVerb::KeyBack, Arguments::BackKey, "key back", "press and release the back key"},
    VerbShape{"background", ScriptVerb::Background, Arguments::None, "background",
              "send the game to the background"},
    VerbShape{"foreground", ScriptVerb::Foreground, Arguments::None, "foreground", "bring it back"},
    VerbShape{"shot", ScriptVerb::Shot, Arguments::Name, "shot NAME", "write the screen as NAME.png"},
    VerbShape{"dump", ScriptVerb::Dump, Arguments::None, "dump",
              "write the game's state and node tree in the trace"},
};

size_t argumentCount(Arguments arguments) {
    switch (arguments) {
        case Arguments::None:
            return 0;
        case Arguments::Seconds:
        case Arguments::Name:
        case Arguments::BackKey:
            return 1;
        case Arguments::Point:
            return 2;
        case Arguments::Drag:
            return 5;
    }
    return 0;
}

// A '#' starts a comment anywhere in the line, so "tap 5 5 # door" gives three words. A blank or
// comment-only line gives none.
std::vector<std::string> wordsOf(std::string_view line) {
    line = line.substr(0, line.find('#'));
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

// Refuses trailing characters, as in "5px", and also infinities and NaN, which would slip through
// or upset the range checks later.
std::optional<float> numberOf(const std::string& word) {
    float value = 0;
    const auto [end, error] = engine::fromChars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Without slashes or a leading dot the name cannot lead to another folder. The name must not be
// empty because of front(); words split at spaces never are. The cast is needed since isalnum is
// undefined for negative values.
bool isPictureName(const std::string& name) {
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.')
            return false;
    return name.front() != '.';
}

// Fills command from the words after the verb; returns what is wrong, or nothing.
std::string readArguments(const VerbShape& shape, const std::vector<std::string>& words,
                          ScriptCommand& command) {
    // The indexing below relies on this count. "tap 5" has one word after the verb where two are
    // needed, giving "expected 'tap X Y'".
    if (words.size() - 1 != argumentCount(shape.arguments))
        return "expected '" + std::string(shape.usage) + "'";
    if (shape.arguments == Arguments::BackKey)
        return words[1] == "back" ? "" : "unknown key '" + words[1] + "' (only 'back')";
    if (shape.arguments == Arguments::Name) {
        command.name = words[1];
        return isPictureName(command.name) ? "" : "a picture name is letters, digits, '_', '-' and '.'";
    }
    std::vector<float> numbers;
    for (size_t i = 1; i < words.size(); ++i) {
        const std::optional<float> number = numberOf(words[i]);
        if (!number)
            return "'" + words[i] + "' is not a number";
        numbers.push_back(*number);
    }
    // The time is the last number in both forms, "wait S" and "drag X1 Y1 X2 Y2 S".
    if (shape.arguments == Arguments::Seconds || shape.arguments == Arguments::Drag) {
        command.seconds = numbers.back();
        if (command.seconds < 0)
            return "seconds must not be negative";
        if (command.seconds > static_cast<float>(kLongestSeconds))
            return "seconds must be at most " + std::to_string(kLongestSeconds);
    }
    if (shape.arguments == Arguments::Point || shape.arguments == Arguments::Drag)
        command.point = {numbers[0], numbers[1]};
    if (shape.arguments == Arguments::Drag)
        command.dragEnd = {numbers[2], numbers[3]};
    // Both points are checked whatever the verb, so one that was not given must have a default
    // inside the window. The edges count as inside: 1024 768 is accepted. The message spells the
    // size out and must follow the constants.
    for (engine::Vec2 p : {command.point, command.dragEnd})
        if (p.x < 0 || p.x > static_cast<float>(kWindowWidth) || p.y < 0 ||
            p.y > static_cast<float>(kWindowHeight))
            return "point outside the 1024x768 window";
    return "";
}

// Needs at least one word; parse skips empty lines before calling.
std::string parseLine(const std::vector<std::string>& words, ScriptCommand& command) {
    for (const VerbShape& shape : kVerbs) {
        if (shape.word != words[0])
            continue;
        command.verb = shape.verb;
        return readArguments(shape, words, command);
    }
    return "unknown command '" + words[0] + "'";
}

}  // namespace

std::string Script::commandsHelp() {
    std::string help;
    for (const VerbShape& shape : kVerbs) {
        std::string usage(shape.usage);
        usage.resize(std::max<size_t>(usage.size() + 2, 22), ' ');
        help += "  " + usage + std::string(shape.meaning) + "\n";
    }
    return help;
}

Script Script::parse(std::string_view text) {
    Script script;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counted before blank lines are skipped, so the number matches the line in the file.
        ++number;
        const std::vector<std::string> words = wordsOf(line);
        if (words.empty())
            continue;
        ScriptCommand command;
        command.line = number;
        if (std::string problem = parseLine(words, command); !problem.empty()) {
            // Returns a fresh Script, dropping the commands already read.
            return {{}, "line " + std::to_string(number) + ": " + problem};
        }
        script.commands.push_back(std::move(command));
    }
    return script;
}

}  // namespace runner
