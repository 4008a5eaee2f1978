#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace runner {

// What the command line asks for. Paths are as given; start-up checks that they can be used.
struct RunnerOptions {
    bool headless = false;
    std::string resourcesDir;  // asset pack root
    std::string writableDir;   // settings store and screenshot
    std::string soundModule;   // the sound device's (SoundModule): beside the program, or installed
    std::string scriptFile;
    std::string traceFile;
    std::string shotsDir = ".";
    std::vector<uint32_t> randomValues;  // the game's random choices, in order, cycling
    std::optional<uint64_t> seed;
    std::string recordFile;
    std::string frameTimesFile;  // empty: frames are not timed
    std::string drawRecordFile;  // empty: draw calls are not recorded
    std::string sceneName;
    int windowWidth = 0;  // 0 (both): the desktop's first size, kDesktopWidth x kDesktopHeight
    int windowHeight = 0;
    bool fullScreen = false;
    bool verbose = false;  // a window prints the debug log too; headless runs always do
    bool help = false;
    bool version = false;

    // Defaults for this machine: the pack beside the executable (<its dir>/../Resources, as built, else
    // <its dir>/../share/pyjama-party/Resources, as installed) and the per-user data folder
    // ($XDG_DATA_HOME/pyjama-party, else ~/.local/share/pyjama-party).
    static RunnerOptions defaultsFor(const std::string& executablePath);
    // Reads args (without the program name) over defaults; error is one line, empty when all is well.
    static RunnerOptions parse(const std::vector<std::string>& args, RunnerOptions defaults,
                               std::string& error);
    // The options, then the commands of a script.
    static std::string usage();
};

}  // namespace runner
