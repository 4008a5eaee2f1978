#include "runner/RunnerOptions.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "runner/Script.h"

namespace runner {

namespace {

// The whole text must be the number: "12x" stops at the x and is refused, as are an empty text, a
// value too large for Number and, for unsigned types, "-1".
template <typename Number>
bool readNumber(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// For "3,7" the first comma is at 1, so "3" is read and start becomes 2; no further comma is found
// and the rest, "7", ends the list. An empty piece, as in "3,,7" or "3,", fails. A repeated option
// replaces the earlier list.
bool readNumberList(const std::string& text, std::vector<uint32_t>& values) {
    values.clear();
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        uint32_t value = 0;
        if (!readNumber(std::string_view(text).substr(start, comma - start), value))
            return false;
        values.push_back(value);
        if (comma == std::string::npos)
            return true;
        start = comma + 1;
    }
}

// A variable that is set but empty counts as unset. Without HOME the path is relative to the
// current folder.
std::string userDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/pyjama-party";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/pyjama-party";
}

using ValueReader = std::function<bool(RunnerOptions&, const std::string&)>;

// One option that takes a value; read returns false to refuse it, and parse then builds the error
// line from name and expected.
struct ValueOption {
    const char* name;
    ValueReader read;
    const char* expected;  // what the value should be, for the error line
};

// Refusing empty values lets an empty field elsewhere mean that the option was not given.
bool setText(std::string& field, const std::string& value) {
    field = value;
    return !value.empty();
}

// "WxH", each side within what a screen can show.
bool readWindowSize(const std::string& text, RunnerOptions& options) {
    constexpr int kSmallest = 100, kLargest = 16384;
    const size_t x = text.find('x');
    int width = 0, height = 0;
    if (x == std::string::npos || !readNumber(std::string_view(text).substr(0, x), width) ||
        !readNumber(std::string_view(text).substr(x + 1), height))
        return false;
    if (width < kSmallest || height < kSmallest || width > kLargest || height > kLargest)
        return false;
    options.windowWidth = width;
    options.windowHeight = height;
    return true;
}

const std::vector<ValueOption>& valueOptions() {
    static const std::vector<ValueOption> options{
        {"--resources", [](RunnerOptions& o, const std::string& v) { return setText(o.resourcesDir, v); },
         "a folder"},
        {"--writable", [](RunnerOptions& o, const std::string& v) { return setText(o.writableDir, v); },
         "a folder"},
        {"--script", [](RunnerOptions& o, const std::string& v) { return setText(o.scriptFile, v); },
         "a file"},
        {"--trace", [](RunnerOptions& o, const std::string& v) { return setText(o.traceFile, v); }, "a file"},
        {"--shots", [](RunnerOptions& o, const std::string& v) { return setText(o.shotsDir, v); },
         "a folder"},
        {"--record", [](RunnerOptions& o, const std::string& v) { return setText(o.recordFile, v); },
         "a file"},
        {"--scene", [](RunnerOptions& o, const std::string& v) { return setText(o.sceneName, v); },
         "a scene name"},
        {"--frame-times", [](RunnerOptions& o, const std::string& v) { return setText(o.frameTimesFile, v); },
         "a file"},
        {"--record-draws",
         [](RunnerOptions& o, const std::string& v) { return setText(o.drawRecordFile, v); }, "a file"},
        {"--random-values",
         [](RunnerOptions& o, const std::string& v) { return readNumberList(v, o.randomValues); },
         "unsigned 32-bit numbers separated by commas"},
        {"--window", [](RunnerOptions& o, const std::string& v) { return readWindowSize(v, o); },
         "a size WxH, each side 100 to 16384 (e.g. 1920x1080)"},
        {"--seed",
         [](RunnerOptions& o, const std::string& v) {
             uint64_t seed = 0;
             if (!readNumber(std::string_view(v), seed))
                 return false;
             o.seed = seed;
             return true;
         },
         "an unsigned number"},
    };
    return options;
}

bool* flagNamed(RunnerOptions& options, const std::string& arg) {
    if (arg == "--help" || arg == "-h")
        return &options.help;
    if (arg == "--version")
        return &options.version;
    if (arg == "--headless")
        return &options.headless;
    if (arg == "--fullscreen")
        return &options.fullScreen;
    if (arg == "--verbose")
        return &options.verbose;
    return nullptr;
}

std::string checkCombination(const RunnerOptions& options) {
    if (options.headless && options.scriptFile.empty())
        return "--headless needs --script FILE";
    if (options.headless && !options.recordFile.empty())
        return "--record records a window: drop --headless";
    if (options.headless && !options.drawRecordFile.empty())
        return "--record-draws records a window's frames: drop --headless";
    if (!options.scriptFile.empty() && !options.recordFile.empty())
        return "--record records a person, not a script: choose one";
    if (!options.randomValues.empty() && options.seed)
        return "choose one of --random-values and --seed";
    if (options.headless && (options.windowWidth > 0 || options.fullScreen))
        return "--window and --fullscreen shape a window: drop --headless";
    return "";
}

}  // namespace

RunnerOptions RunnerOptions::defaultsFor(const std::string& executablePath) {
    RunnerOptions options;
    const std::filesystem::path above = std::filesystem::absolute(executablePath).parent_path().parent_path();
    const std::filesystem::path built = above / "Resources";
    const std::filesystem::path installed = above / "share" / "pyjama-party" / "Resources";
    std::error_code error;
    const bool isInstalled =
        !std::filesystem::is_directory(built, error) && std::filesystem::is_directory(installed, error);
    options.resourcesDir = (isInstalled ? installed : built).string();
    options.soundModule = isInstalled ? (above / PP_SOUND_MODULE_INSTALLED).string()
                                      : (above / "host" / "pyjama-party-sound.so").string();
    options.writableDir = userDataFolder();
    return options;
}

RunnerOptions RunnerOptions::parse(const std::vector<std::string>& args, RunnerOptions defaults,
                                   std::string& error) {
    RunnerOptions options = std::move(defaults);
    error.clear();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (bool* flag = flagNamed(options, arg)) {
            *flag = true;
            continue;
        }
        const auto& table = valueOptions();
        const auto option =
            std::find_if(table.begin(), table.end(), [&](const ValueOption& o) { return arg == o.name; });
        if (option == table.end()) {
            error = "unknown option '" + arg + "' (see --help)";
            return options;
        }
        if (i + 1 >= args.size() || !option->read(options, args[i + 1])) {
            error = arg + " needs " + option->expected;
            return options;
        }
        ++i;
    }
    if (!options.help && !options.version)
        error = checkCombination(options);
    return options;
}

std::string RunnerOptions::usage() {
    return "usage: pyjama-party [options]\n"
           "  (no options)          open the game in a window (mouse: the finger; Escape, Backspace: back;\n"
           "                        F11: full screen)\n"
           "  --window WxH          the window's first size (default: 1280x720); the picture keeps 16:9\n"
           "  --fullscreen          start in full screen\n"
           "  --verbose             a window prints the debug log too (touch points, life cycle, cache)\n"
           "  --headless            no window, no sound device; fixed 1/60 s frames; needs --script\n"
           "  --script FILE         commands to play, one a line (in a window: at the real pace)\n"
           "  --trace FILE          write what happens as JSON lines\n"
           "  --shots DIR           where 'shot NAME' writes NAME.png (default: the current folder)\n"
           "  --resources DIR       the asset pack (default: the one beside the program)\n"
           "  --writable DIR        settings and screenshot (default: the per-user data folder)\n"
           "  --random-values LIST  the game's random choices, comma-separated, cycling\n"
           "  --seed N              the game's random choices from a seeded generator\n"
           "  --record FILE         write a script of what is done in the window\n"
           "  --scene NAME          open one scene directly\n"
           "  --frame-times FILE    write how long each frame's work took, in milliseconds\n"
           "  --record-draws FILE   write what the window is asked to draw, for bench/draw-replay\n"
           "  --version             the program's version\n"
           "  --help                this text\n"
           "script commands (points: pixels of a 1024x768 window, origin top-left; '#' starts a comment):\n" +
           Script::commandsHelp();
}

}  // namespace runner
