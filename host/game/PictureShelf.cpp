#include "game/PictureShelf.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

// Two pictures in one second are rare; this many in one is a fault.
constexpr int kMostNamesTried = 100;

std::string nameFor(const std::tm& time, int attempt) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H-%M-%S", &time);
    const std::string number = attempt == 1 ? "" : " (" + std::to_string(attempt) + ")";
    return std::string("Pyjama Party ") + stamp + number + ".png";
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Exclusive creation: a file already there is left alone, whoever made it a moment ago.
File createNew(const std::string& path, bool& taken) {
    File file(std::fopen(path.c_str(), "wbx"));
    taken = !file && errno == EEXIST;
    return file;
}

bool copyInto(std::FILE* to, const std::string& from) {
    std::ifstream in(from, std::ios::binary);
    if (!in)
        return false;
    char buffer[64 * 1024];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        if (std::fwrite(buffer, 1, static_cast<size_t>(in.gcount()), to) != static_cast<size_t>(in.gcount()))
            return false;
    return in.eof() && std::fflush(to) == 0;
}

}  // namespace

PictureShelf::PictureShelf(std::string folder, Clock clock)
    : m_folder(std::move(folder)), m_clock(std::move(clock)) {}

std::tm PictureShelf::localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string PictureShelf::keep(const std::string& picture, std::string& error) const {
    error.clear();
    std::error_code made;
    std::filesystem::create_directories(m_folder, made);
    if (made) {
        error = "cannot make the folder " + m_folder + " (" + made.message() + ")";
        return "";
    }
    const std::tm time = m_clock();
    for (int attempt = 1; attempt <= kMostNamesTried; ++attempt) {
        const std::string path = (std::filesystem::path(m_folder) / nameFor(time, attempt)).string();
        bool taken = false;
        File file = createNew(path, taken);
        if (taken)
            continue;
        if (!file) {
            error = "cannot write " + path + " (" + std::strerror(errno) + ")";
            return "";
        }
        const bool copied = copyInto(file.get(), picture);
        file.reset();
        if (!copied) {
            std::remove(path.c_str());
            error = "cannot copy " + picture + " to " + path;
            return "";
        }
        return path;
    }
    error = "every name for the picture is taken in " + m_folder;
    return "";
}
