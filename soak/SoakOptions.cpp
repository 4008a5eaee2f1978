#include "SoakOptions.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace soak {

namespace {

// from_chars stops at the first character that does not fit, so the end check turns "60s" away; it
// also reads "inf" and "nan", which isfinite refuses.
bool readNumber(const std::string& text, double& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(out) && out >= 0;
}

// For an unsigned type from_chars takes no minus sign: "-1" fails, as does a number beyond 64
// bits.
bool readSeed(const std::string& text, uint64_t& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

bool setText(std::string& field, const std::string& text) {
    field = text;
    return !text.empty();
}

bool addScene(std::vector<std::string>& scenes, const std::string& name) {
    scenes.push_back(name);
    return !name.empty();
}

using Setter = std::function<bool(SoakOptions&, const std::string&)>;

const std::map<std::string, Setter>& settersWithValue() {
    static const std::map<std::string, Setter> setters = {
        {"--resources", [](SoakOptions& o, const std::string& v) { return setText(o.resourcesDir, v); }},
        {"--writable", [](SoakOptions& o, const std::string& v) { return setText(o.writableDir, v); }},
        {"--seed", [](SoakOptions& o, const std::string& v) { return readSeed(v, o.seed); }},
        {"--game-seconds", [](SoakOptions& o, const std::string& v) { return readNumber(v, o.gameSeconds); }},
        {"--episode-seconds",
         [](SoakOptions& o, const std::string& v) {
             return readNumber(v, o.episodeSeconds) && o.episodeSeconds > 0;
         }},
        {"--growth-limit-percent",
         [](SoakOptions& o, const std::string& v) { return readNumber(v, o.growthLimitPercent); }},
        {"--scene", [](SoakOptions& o, const std::string& v) { return addScene(o.scenes, v); }},
    };
    return setters;
}

}  // namespace

// error is set on failure but not cleared on success, so it must come in empty.
SoakOptions SoakOptions::parse(const std::vector<std::string>& args, std::string& error) {
    SoakOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help") {
            options.help = true;
            continue;
        }
        const auto setter = settersWithValue().find(args[i]);
        if (setter == settersWithValue().end()) {
            error = "unknown option " + args[i];
            return options;
        }
        // The bounds test comes first, so a last option without a value never reads past the end.
        if (i + 1 == args.size() || !setter->second(options, args[i + 1])) {
            error = args[i] + " wants a value (see --help)";
            return options;
        }
        ++i;
    }
    if (!options.help && (options.resourcesDir.empty() || options.writableDir.empty()))
        error = "--resources and --writable are needed";
    return options;
}

const char* SoakOptions::usage() {
    return "usage: pyjama-soak --resources DIR --writable DIR [options]\n"
           "Plays the game at random, headless, scene after scene, and checks that it stays sound.\n"
           "  --seed N               the run's random choices (the game's and the player's)\n"
           "  --game-seconds S       random play in all (default 600), over rounds of every scene\n"
           "  --episode-seconds S    random play from one scene before it is made to leave (default 60)\n"
           "  --growth-limit-percent P\n"
           "                         how far the live heap's average in the second half of the play may\n"
           "                         rise above the first half's (default 10)\n"
           "  --scene NAME           soak this scene (repeatable); default: every scene the runner knows\n";
}

}  // namespace soak
