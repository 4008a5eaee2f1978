#include "game/PicturesFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "host/TempFolder.h"

namespace {

using runner::testing::TempFolder;

struct FolderCase {
    const char* name;
    std::map<std::string, std::string> variables;  // "@" in a value is the temp folder
    const char* userDirs;                          // the text of @/config/user-dirs.dirs; null: no file
    std::string folder;                            // "@" is the temp folder
};

void PrintTo(const FolderCase& folderCase, std::ostream* out) {
    *out << folderCase.name;
}

std::string withFolder(std::string text, const std::string& folder) {
    if (const size_t at = text.find('@'); at != std::string::npos)
        text.replace(at, 1, folder);
    return text;
}

class PicturesFolderFinds : public ::testing::TestWithParam<FolderCase> {};

TEST_P(PicturesFolderFinds, TheFolderTheDesktopNames) {
    TempFolder temp;
    const std::string root = temp.path("");
    std::map<std::string, std::string> variables;
    for (const auto& [name, value] : GetParam().variables)
        variables[name] = withFolder(value, root);
    if (GetParam().userDirs) {
        const std::string config = variables.contains("XDG_CONFIG_HOME") ? "config" : "home/.config";
        std::filesystem::create_directories(temp.path(config));
        temp.write(config + "/user-dirs.dirs", GetParam().userDirs);
    }
    const auto environment = [&](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(PicturesFolder::find(environment), withFolder(GetParam().folder, root));
}

const char* const kGermanUserDirs =
    "# written by xdg-user-dirs-update\n"
    "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
    "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";

INSTANTIATE_TEST_SUITE_P(
    Desktops, PicturesFolderFinds,
    ::testing::Values(
        FolderCase{
            "TheVariableFirst",
            {{"XDG_PICTURES_DIR", "/srv/pictures"}, {"HOME", "/home/mia"}, {"XDG_CONFIG_HOME", "@config"}},
            kGermanUserDirs,
            "/srv/pictures"},
        FolderCase{"ThenUserDirsUnderHome",
                   {{"HOME", "/home/mia"}, {"XDG_CONFIG_HOME", "@config"}},
                   kGermanUserDirs,
                   "/home/mia/Bilder"},
        FolderCase{"UserDirsWithAnAbsolutePath",
                   {{"HOME", "/home/mia"}, {"XDG_CONFIG_HOME", "@config"}},
                   "XDG_PICTURES_DIR=\"/media/photos\"\n",
                   "/media/photos"},
        FolderCase{"UserDirsInHomesConfigFolder", {{"HOME", "@home"}}, kGermanUserDirs, "@home/Bilder"},
        FolderCase{"ElseHomesPictures", {{"HOME", "/home/mia"}}, nullptr, "/home/mia/Pictures"},
        FolderCase{
            "CommentsAndOtherFoldersAreNoAnswer",
            {{"HOME", "/home/mia"}, {"XDG_CONFIG_HOME", "@config"}},
            "# XDG_PICTURES_DIR=\"$HOME/Old\"\nXDG_MUSIC_DIR=\"$HOME/Musik\"\nXDG_PICTURES_DIR=$HOME/Bare\n",
            "/home/mia/Pictures"},
        FolderCase{"NoHome", {}, nullptr, "./Pictures"}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

}  // namespace
