#include "ChildProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

extern char** environ;

namespace bench {

namespace {

// What spawn wants: pointers into strings that outlive the call, null-terminated.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// This process's variables, those named in added replaced by theirs.
std::vector<std::string> environmentWith(const std::vector<std::string>& added) {
    std::vector<std::string> variables = added;
    for (char** variable = environ; *variable; ++variable) {
        const std::string entry = *variable;
        const std::string name = entry.substr(0, entry.find('=') + 1);
        bool replaced = false;
        for (const std::string& mine : added)
            replaced = replaced || mine.starts_with(name);
        if (!replaced)
            variables.push_back(entry);
    }
    return variables;
}

}  // namespace

double processorSeconds(const rusage& usage) {
    const auto secondsOf = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
}

std::string programPath() {
    const char* other = std::getenv("PP_WINDOW_PROGRAM");
    return other && *other ? other : PP_PROGRAM;
}

ChildRun runQuietly(const std::string& program, const std::vector<std::string>& args,
                    const std::vector<std::string>& environment) {
    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> envp = environmentWith(environment);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    ChildRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = -1;
    const int spawned = posix_spawn(&child, program.c_str(), &quiet, nullptr, pointersTo(argv).data(),
                                    pointersTo(envp).data());
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    rusage usage{};
    if (spawned != 0 || wait4(child, &status, 0, &usage) != child)
        return run;
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.cpuSeconds = processorSeconds(usage);
    run.peakKilobytes = usage.ru_maxrss;
    return run;
}

}  // namespace bench
