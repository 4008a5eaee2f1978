#pragma once

#include <ctime>
#include <functional>
#include <string>

// Keeps a copy of each picture the player shares in a folder of theirs (PicturesFolder), as a new file
// named by the local time it was kept, "Pyjama Party YYYY-MM-DD HH-MM-SS.png", or with " (2)", " (3)"...
// when that name is taken. A file there is never overwritten. The folder is made when missing.
class PictureShelf {
public:
    // The local time now.
    using Clock = std::function<std::tm()>;

    explicit PictureShelf(std::string folder, Clock clock = localNow);

    // The copy's path; empty, with the reason in error, when none could be made.
    std::string keep(const std::string& picture, std::string& error) const;

private:
    static std::tm localNow();

    std::string m_folder;
    Clock m_clock;
};
