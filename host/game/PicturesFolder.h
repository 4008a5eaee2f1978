#pragma once

#include <cstdlib>
#include <functional>
#include <string>

// The user's pictures folder as the desktop names it: $XDG_PICTURES_DIR, else the XDG_PICTURES_DIR line
// of user-dirs.dirs in $XDG_CONFIG_HOME (~/.config), else ~/Pictures. The folder need not exist yet.
class PicturesFolder {
public:
    // A variable's value; null when it is not set.
    using Environment = std::function<const char*(const char* name)>;

    static std::string find(const Environment& environment = [](const char* name) {
        return std::getenv(name);
    });
};
