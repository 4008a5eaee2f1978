#include "game/PicturesFolder.h"

#include <fstream>
#include <optional>

namespace {

constexpr std::string_view kKey = "XDG_PICTURES_DIR=";

std::string valueOf(const PicturesFolder::Environment& environment, const char* name) {
    const char* value = environment(name);
    return value ? value : "";
}

// The file's lines read 'XDG_PICTURES_DIR="$HOME/Pictures"': an absolute path, or one under $HOME.
std::optional<std::string> fromUserDirs(const std::string& file, const std::string& home) {
    std::ifstream in(file);
    std::optional<std::string> found;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(kKey, 0) != 0)
            continue;
        std::string value = line.substr(kKey.size());
        if (value.size() < 2 || value.front() != '"' || value.back() != '"')
            continue;
        value = value.substr(1, value.size() - 2);
        if (value == "$HOME" || value.rfind("$HOME/", 0) == 0)
            found = home + value.substr(5);
        else if (value.front() == '/')
            found = value;
    }
    return found;
}

}  // namespace

std::string PicturesFolder::find(const Environment& environment) {
    if (std::string set = valueOf(environment, "XDG_PICTURES_DIR"); !set.empty())
        return set;
    const std::string home = valueOf(environment, "HOME").empty() ? "." : valueOf(environment, "HOME");
    const std::string config = valueOf(environment, "XDG_CONFIG_HOME");
    const std::string userDirs = (config.empty() ? home + "/.config" : config) + "/user-dirs.dirs";
    return fromUserDirs(userDirs, home).value_or(home + "/Pictures");
}
