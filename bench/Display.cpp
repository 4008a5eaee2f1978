#include "Display.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "ChildProgram.h"

namespace {

// The first executable of that name on PATH; empty when there is none.
std::string onPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::string candidate = folder + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return "";
}

}  // namespace

Display::Display() {
    if (const char* set = std::getenv("DISPLAY"); set && *set) {
        m_name = set;
        return;
    }
    const std::string xvfb = onPath("Xvfb");
    if (!xvfb.empty())
        start(xvfb);
}

double Display::stop() {
    if (m_server <= 0)
        return 0;
    kill(m_server, SIGTERM);
    rusage usage{};
    wait4(m_server, nullptr, 0, &usage);
    m_server = -1;
    return bench::processorSeconds(usage);
}

// Xvfb picks a free display number and writes it to the pipe once it takes clients.
void Display::start(const std::string& xvfb) {
    int ready[2];
    if (pipe(ready) != 0)
        return;
    m_server = fork();
    if (m_server == 0) {
        close(ready[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        const std::string fd = std::to_string(ready[1]);
        // A desktop's screen, which the window's first 1280x720 fits on.
        execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten",
              "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ready[1]);
    std::string number;
    char c = 0;
    while (m_server > 0 && read(ready[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(ready[0]);
    if (!number.empty())
        m_name = ":" + number;
}
