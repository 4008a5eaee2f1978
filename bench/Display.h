#pragma once

#include <sys/types.h>

#include <string>

// A display for the programs a benchmark runs in a window: the one set, or a virtual one it starts (and
// stops) when DISPLAY is unset and the machine has an Xvfb. No name: neither.
class Display {
public:
    Display();
    ~Display() { stop(); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    [[nodiscard]] const std::string& name() const { return m_name; }
    // Stops the virtual display; the processor seconds it spent, 0 for a display it did not start.
    double stop();

private:
    void start(const std::string& xvfb);

    std::string m_name;
    pid_t m_server = -1;
};
