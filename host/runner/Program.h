#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "runner/FrameTimes.h"
#include "runner/RunnerOptions.h"
#include "runner/Script.h"

namespace runner {

class GameEntry;

// The program pyjama-party: reads the command line, checks what it names, and plays the game in a
// window or headless. Exit codes: 0 done, 2 a wrong option or an unusable file (one line on err),
// 3 no window could be opened.
class Program {
public:
    static constexpr int kDone = 0;
    static constexpr int kBadUsage = 2;
    static constexpr int kNoWindow = 3;

    Program(GameEntry& game, std::ostream& out, std::ostream& err) : m_game(game), m_out(out), m_err(err) {}
    int run(const std::vector<std::string>& args, const std::string& executablePath);

private:
    // Empty when the options name usable folders and files; loads the script on the way.
    std::string prepare(const RunnerOptions& options, Script& script);
    // frameTimes, when given, gets each frame's time.
    int runHeadless(const RunnerOptions& options, const Script& script, FrameTimes* frameTimes);
    int runWindow(const RunnerOptions& options, const Script& script, FrameTimes* frameTimes);
    int fail(int code, const std::string& message);

    GameEntry& m_game;
    std::ostream& m_out;
    std::ostream& m_err;
};

}  // namespace runner
