#pragma once

#include <sys/resource.h>

#include <string>
#include <vector>

// The game program run as a child of a benchmark, measured from its start to its exit.
namespace bench {

// This build's program, or the one PP_WINDOW_PROGRAM names (another build, for a before and after).
std::string programPath();

struct ChildRun {
    bool finished = false;   // exited by itself with status 0
    double wallSeconds = 0;  // from the spawn to the exit
    double cpuSeconds = 0;   // user and system, all its threads
    long peakKilobytes = 0;  // resident
};

// User and system seconds of what a wait reported.
double processorSeconds(const rusage& usage);

// Runs program with args, its output thrown away; environment ("NAME=value") is added to this process's.
ChildRun runQuietly(const std::string& program, const std::vector<std::string>& args,
                    const std::vector<std::string>& environment = {});

}  // namespace bench
