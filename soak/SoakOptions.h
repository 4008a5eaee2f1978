#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soak {

// What a soak run is asked for. The scenes are those the runner knows unless some are named.
struct SoakOptions {
    std::string resourcesDir;
    std::string writableDir;
    uint64_t seed = 1;
    double gameSeconds = 600;    // random play in all, over every scene, round after round
    double episodeSeconds = 60;  // random play from one scene before it is made to leave
    // How far the live heap's average in the second half of the play may rise above the first half's.
    double growthLimitPercent = 10;
    std::vector<std::string> scenes;
    bool help = false;

    // args without the program name; error is one line, empty when all is well.
    static SoakOptions parse(const std::vector<std::string>& args, std::string& error);
    static const char* usage();
};

}  // namespace soak
