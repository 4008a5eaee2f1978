#pragma once

#include <cstdlib>
#include <string>

// The program a window benchmark plays: this build's, or the one PP_WINDOW_PROGRAM names (another build,
// for a before and after).
inline std::string windowProgram() {
    const char* other = std::getenv("PP_WINDOW_PROGRAM");
    return other && *other ? other : PP_PROGRAM;
}
